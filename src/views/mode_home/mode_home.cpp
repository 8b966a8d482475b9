/*
 * Runs the hub as a state machine: play() waits until the records are in, idles while interrupted
 * changes are finished, builds the main screen and then stays on it. Idle also marks a hub that is
 * about to leave, so callbacks that come late test the mode before they act. The inbox and the
 * heart exchange ask for a rebuild, which a later play() carries out. Once a round is starting,
 * gameStartFlag_ holds back rebuilds, tips from the heart bar and a second start.
 */
#include "views/mode_home/mode_home.h"

#include "catalogue/mission_data.h"
#include "framework/console.h"
#include "framework/display.h"
#include "framework/game.h"
#include "framework/key_files.h"
#include "services/heart_bar.h"
#include "services/heart_exchange.h"
#include "services/hearts.h"
#include "services/request_mark.h"
#include "services/reward_bridge.h"
#include "views/mode_home/community_page.h"
#include "views/mode_home/cut_off_changes.h"
#include "views/mode_home/game_start.h"
#include "views/mode_home/login_bonus.h"
#include "views/mode_home/main_buttons.h"
#include "views/mode_home/name_registration.h"
#include "views/mode_home/play_menu.h"
#include "views/mode_home/presents_icon.h"
#include "views/mode_home/presents_inbox.h"
#include "views/mode_home/settings_popup.h"
#include "views/mode_home/start_menu.h"
#include "views/mode_home/start_up.h"

#include <utility>

namespace pebpeb {

using namespace mode_home;

namespace {

/// Writes the table of all missions to a key file, where a designer can read it.
void listMissions(const Platform& platform) {
    dataSaveSys(platform, "makeMissionData", getMissionData(missionListing).text);
    print(platform, "totalReward\t" + std::to_string(totalMissionReward()));
}

} // namespace

void ModeHome::init(const Post& post) {
    game.bgm.switchTo(music::home);
    layers_.bgGroup.addRect(screen, colors::white);
    addBackground(layers_.bgGroup, "image/screen/home_bg.png");

    // Set when the hub is entered for a certain level, as showStartMenu() does with `.play`.
    // build() then goes straight to that level's start menu.
    rank_ = post.play;
    mode_ = Mode::WaitingForRecords;
    hasRecords(game) ? game.loading.stopFunc() : game.loading.playFunc();

    const auto takePresents = [this](std::int64_t count) {
        presents_ = count;
        // The count may come before the main screen is built or after it, so both this callback
        // and build() try to draw the icon.
        presentIconFunc();
    };
    startUp(game, gameGroup, {.onNewUser = [this] { registerName(); }, .onPresents = takePresents});
}

void ModeHome::play() {
    // Tried before the mode is looked at, because leaveFor() has already gone idle when a change
    // of views is refused.
    if (departure_ && game.gm.setView(departure_->view, departure_->post)) departure_.reset();
    switch (mode_) {
    case Mode::Idle: return;
    case Mode::WaitingForRecords: return waitForRecords();
    case Mode::Build: return build();
    case Mode::MainScreen: return coopSendQtyDraw();
    }
}

void ModeHome::final() {
    banner_.withdraw();
    mode_ = Mode::Idle;
    game.engine.cancelAllTransitions();
    // A round takes the indicator over. Whatever else it was waiting for ends with the hub.
    gameStartFlag_ ? game.loading.playFunc() : game.loading.stopFunc();
}

void ModeHome::waitForRecords() {
    if (!hasRecords(game)) return;
    // Without this, the next play() would start the same work again before the callback has set
    // Build.
    mode_ = Mode::Idle;
    finishCutOffChanges(game, gameGroup, [this] { mode_ = Mode::Build; });
}

void ModeHome::registerName() {
    openNameRegistration(game, layers_.textGroup, [this] { leaveFor(ViewId::mode_home); });
}

void ModeHome::leaveFor(ViewId view, const Post& post) {
    mode_ = Mode::Idle;
    depart(view, post);
}

void ModeHome::depart(ViewId view, const Post& post) {
    // The hub's own fade-in refuses a change of views, and a resume can hold it up for seconds.
    if (!game.gm.setView(view, post)) departure_ = {view, post};
}

// The main screen.

void ModeHome::build() {
    mode_ = Mode::MainScreen;
    resetView({layers_.buttonGroup, layers_.popGroup, layers_.frontGroup});
    // showPlayMenu() may have hidden the buttons before this rebuild.
    layers_.buttonGroup.setVisible(true);
    // Runs until the heart bar's first idle tick after this build, unless something else stops it
    // earlier.
    game.loading.playFunc();

    addHeartBar();
    payLoginBonus(); // before any menu draws the balance
    addButtons();
    rank_ ? showPlayMenu() : banner_.makeAds();
    presentIconFunc();
    notifyRewardService();
    greet();
    if (game.isSimulator) listMissions(game.platform);
}

// Ignored outside the main screen: in Build a rebuild is due anyway, and in Idle it would bring
// back a hub that is about to leave.
void ModeHome::rebuild() {
    if (mode_ == Mode::MainScreen && !gameStartFlag_) mode_ = Mode::Build;
}

void ModeHome::addHeartBar() {
    // Makes the next idle tick count as the first one of this build.
    firstFlag_ = false;
    heartBar_ = heartView(game, layers_.frontGroup.addGroup(),
                          {.heartTradeGroup = layers_.heartTradeGroup,
                           .onPlus = [this] { openHeartExchange(); },
                           .onRecovered = [this] { game.loading.stopFunc(); },
                           .onIdle = [this] { onIdleTick(); }});
}

void ModeHome::payLoginBonus() {
    const auto afterBonus = [this] {
        loginBonusFlag_ = false;
        // A tip that the board was drawn over is read first.
        tips_.afterOpenTip([this] { makeStory(HubTip::proficiency); });
    };
    // While this is true, greet() and the idle tick raise no tips of their own. Closing the board
    // clears it.
    loginBonusFlag_ = loginBonus(game, layers_.storyGroup, afterBonus);
}

void ModeHome::addButtons() {
    const auto onPlay = [this] {
        game.sound.play(se::crick);
        showPlayMenu();
    };
    addMainButtons(game, layers_.buttonGroup,
                   {.onSideView = [this](ViewId view) { visit(view); },
                    .onCommunity = [this] { openCommunityPage(game); },
                    .onSettings = [this] { openSettings(game, layers_.textGroup); },
                    .onPlay = onPlay});
}

void ModeHome::notifyRewardService() const {
    // The service is left alone until a mission is cleared and both the time and the account are
    // known.
    if (getSLV(game.MISSIONS.value()) == 0 || game.TimeMaster == 0 || game.AID == 0) return;
    brelReeardsphp(game);
    brelReeardsCheckphp(game);
}

void ModeHome::greet() {
    // The mission panel may have stopped the indicator that waits for the bonus to be saved.
    if (loginBonusFlag_) return game.loading.playFunc();
    // slvList[1] is the proficiency that opens level 2, so the welcome is for players below it who
    // have no diamonds.
    const bool beginner = getSLV(game.MISSIONS.value()) < slvList[1] && game.PLAYERS.value().diamond == 0;
    if (beginner) makeStory(HubTip::welcome);
}

void ModeHome::onIdleTick() {
    if (gameStartFlag_) return;
    // The exchange returns the old value, so the check and the stop happen once for each build,
    // however many ticks follow.
    if (!std::exchange(firstFlag_, true)) {
        checkSponsorPay(game);
        game.loading.stopFunc();
    }
    // Asked for at every idle tick while no heart is left, but not before the log-in bonus is
    // over.
    if (!loginBonusFlag_ && !hasHeart(game.PLAYERS.value())) makeStory(HubTip::noHearts);
}

void ModeHome::makeStory(HubTip tip) {
    tips_.makeStory(tipOf(tip));
}

// Badges.

void ModeHome::presentIconFunc() {
    // Can be called at any time: it draws nothing before the main screen is up, without presents,
    // or when the icon is already there.
    if (mode_ != Mode::MainScreen || presents_ <= 0 || presentsIcon_) return;
    presentsIcon_ = addPresentsIcon(game, layers_.buttonGroup, [this] { openInbox(); });
}

void ModeHome::coopSendQtyDraw() {
    if (game.COOP_SEND_ALERT <= 0 || markFriendSend_) return;
    markFriendSend_ = addRequestMark(layers_.buttonGroup, {280, 320}, {.onTheWay = 30, .top = 40});
}

// Where the buttons lead.

void ModeHome::openHeartExchange() {
    // A tap that arrives while the hub is leaving must not open the exchange.
    if (mode_ != Mode::Idle) heartMenu(game, layers_.heartTradeGroup, [this] { rebuild(); });
}

void ModeHome::openInbox() {
    const Node inbox = layers_.messageGroup.addGroup();
    inbox.own<PresentsInbox>(game, inbox, [this](bool allGet) {
        // With the count at 0, the rebuild draws no icon. If presents are left, the old count
        // stays and the icon comes back.
        if (allGet) presents_ = 0;
        rebuild();
    });
}

void ModeHome::visit(ViewId view, const Post& post) {
    game.sound.play(se::button);
    // The ranking leaves the main screen at work until the hub has gone.
    view == ViewId::mode_ranking ? depart(view, post) : leaveFor(view, post);
}

void ModeHome::showPlayMenu() {
    banner_.withdraw();
    allDelete(layers_.popGroup);
    const bool canPlay = hasHeart(game.PLAYERS.value());
    // The buttons make way for a menu only if one is going to open. Without a heart they stay, or
    // come back, behind the exchange.
    layers_.buttonGroup.setVisible(!canPlay);
    if (!canPlay) return openHeartExchange();

    const int slv = getSLV(game.MISSIONS.value());
    // From slvList[1] the tip is about level 2 and from slvList[2] about level 3. Below both there
    // is none.
    if (slv >= slvList[1]) makeStory(slv < slvList[2] ? HubTip::level2Open : HubTip::level3Open);

    // Taking the level out of rank_ makes it count once: the start menu's back button calls this
    // method again and then gets the choice of levels.
    if (const std::optional<int> level = std::exchange(rank_, {})) return showStartMenu(*level);
    openPlayMenu(game, layers_.popGroup,
                 {.onLevel = [this](int level) { showStartMenu(level); }, .onBack = [this] { closePlayMenu(); }});
}

void ModeHome::closePlayMenu() {
    allDelete(layers_.popGroup);
    layers_.buttonGroup.setVisible(true);
    banner_.makeAds();
}

void ModeHome::showStartMenu(int level) {
    const auto enterAgain = [this, level] {
        // Leaving while a round is starting would spend its heart for nothing.
        if (!gameStartFlag_) leaveFor(ViewId::mode_home, {.play = level});
    };
    banner_.withdraw();
    allDelete(layers_.popGroup);
    openStartMenu(
        game, layers_, level,
        {.onStart = [this, level](Point button) { startGame(level, button); },
         .onItemShop = [this, level] { visit(ViewId::mode_custom, {.tab = CustomKind::item, .back = level}); },
         .onMissionsChanged = enterAgain,
         .onBack = [this] { showPlayMenu(); }});
}

void ModeHome::startGame(int level, Point startButton) {
    // The first tap sets the flag, so a second one cannot spend another heart. Idle is tested
    // first and leaves the flag as it is, because final() reads it to decide whether the indicator
    // goes on.
    if (mode_ == Mode::Idle || std::exchange(gameStartFlag_, true)) return;
    gamePlayFunc(game, layers_.noTouchGroup, heartBar_, startButton,
                 [this, level] { leaveFor(ViewId::mode_game, {.rank = level}); });
}

} // namespace pebpeb
