/*
 * Runs the screens between the end of a round and the top eight. The simple screen stands alone,
 * while the window leads either through `send`, `tellOutcome` and `leavePost` or straight through
 * `close`, and both ways end in `getRanking`. All of them draw into one group and clear it before
 * the next screen.
 */
#include "views/mode_game/results/result_screen.h"

#include "framework/alerts.h"
#include "framework/balloon.h"
#include "framework/digits.h"
#include "framework/display.h"
#include "framework/game.h"
#include "framework/motion.h"
#include "services/buttons.h"
#include "services/mission_panel.h"
#include "services/windows.h"
#include "views/mode_game/curtain.h"
#include "views/mode_game/results/exits.h"
#include "views/mode_game/results/top_eight.h"

namespace pebpeb::mode_game {

void ResultScreen::simpleResultFunc() {
    drawBackdrop();
    addSmallWindow(textGroup_, 110);
    drawScore(72);
    addRetryButton(game_, textGroup_, {110, 140}, level_);
    addTitleButton(game_, textGroup_, {210, 140});
    // The mission list gets this whole function as its redraw. That works because `drawBackdrop`
    // empties the group first, so nothing is drawn twice.
    drawMissions(230, [this] { simpleResultFunc(); });
}

void ResultScreen::showWindow() {
    drawBackdrop();
    addLargeWindow(textGroup_, 120);
    // An equal score earns no mark. `MASTERS` changes only after a successful post, so a redraw
    // before that gives the same result.
    if (game_.MASTERS && game_.MASTERS->at(level_).score < score_) drawHighScoreMark();
    drawScore(77);
    addClickButton(game_, textGroup_, "image/ui/ok.png", {160, 130}, [this] { send(); });
    addSpeechBelow(textGroup_, game_.text(Text::PostScorePrompt), {220, 175});
    // Without an account id there is no close button, which leaves posting as the way on.
    if (game_.AID > 0) addCloseButton(game_, textGroup_, {280, 20}, [this] { close(); });
    drawMissions(250, [this] { showWindow(); });
}

void ResultScreen::drawBackdrop() const {
    allDelete(textGroup_);
    addCover(textGroup_, 1);
    addCurtain(textGroup_);
}

void ResultScreen::drawScore(double y) const {
    setImage(textGroup_, "image/ui/field_score.png").at(160, y).scaled(0.5);
    drawNumOld(textGroup_.addGroup(), score_, {160, y + 3}, Align::Center, {"book", 13, 0.45});
}

void ResultScreen::drawHighScoreMark() const {
    const Node mark = setImage(textGroup_, "image/ui/highscore.png").at(157, 35).scaled(0.35);
    repeatMotionB(mark, 300ms, {.y = mark.y() + 1, .xScale = 0.34, .yScale = 0.33});
}

void ResultScreen::drawMissions(double y, Callback redraw) const {
    setImage(textGroup_, "image/ui/button_mode_mission.png").at(100, y).scaled(0.5);
    // The list starts 15 above its heading's centre: 215 for 230, and 235 for 250.
    const Node listGroup = textGroup_.addGroup().at(0, y - 15);
    mission(game_, listGroup, textGroup_.addGroup(), MissionContext::result, std::move(redraw));
}

void ResultScreen::send() {
    if (!game_.MASTERS) return showNetworkError(game_);
    game_.loading.playFunc();
    // The callback uses `this`, which lives only as long as the group, hence `whileAlive`.
    postScore(game_, level_, score_, textGroup_.whileAlive([this](PostOutcome outcome) { tellOutcome(outcome); }));
}

void ResultScreen::tellOutcome(PostOutcome outcome) {
    if (outcome == PostOutcome::Failed) {
        // The window is not cleared on a failure, so the player can press OK again once the alert
        // is closed.
        return showNetworkError(game_, textGroup_.whileAlive([this] { game_.loading.stopFunc(); }));
    }
    allDelete(textGroup_);
    addCurtain(textGroup_);
    // These words are the same in every language.
    const char* message = outcome == PostOutcome::Posted ? "スコアを登録しました" : "スコアは更新されませんでした";
    showAlert(game_, {"確認", message, {"ＯＫ"}}, textGroup_.whileAlive([this, outcome](int) { leavePost(outcome); }));
}

void ResultScreen::leavePost(PostOutcome outcome) {
    // Ends the indicator that `send` started, which has run on behind the alert. `getRanking`
    // starts it afresh for its own load.
    game_.loading.stopFunc();
    if (outcome == PostOutcome::Posted) game_.sound.play(se::crick);
    if (onWindowDone_) onWindowDone_();
    getRanking(game_, textGroup_, level_);
}

void ResultScreen::close() {
    allDelete(textGroup_);
    // The callback may be empty, and calling an empty `std::function` throws.
    if (onWindowDone_) onWindowDone_();
    getRanking(game_, textGroup_, level_);
}

} // namespace pebpeb::mode_game
