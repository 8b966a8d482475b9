/*
 * Draws the score board that the tabs choose, with the player's own score in a bar along the
 * bottom. `init` builds the layers and the tabs, whose callback is `loadBoard`. That asks
 * `boards_` for the chosen board and sets `drawDue_`; `play` then polls with `find` until the
 * board is there, and `drawBoard` clears the flag. The choice is read anew at every step, so an
 * answer for a tab that has since been left is not drawn.
 */
#include "views/mode_ranking/mode_ranking.h"

#include "framework/display.h"
#include "framework/game.h"
#include "framework/push.h"
#include "services/buttons.h"
#include "services/side_list.h"

namespace pebpeb {
namespace {

using mode_ranking::Choice;
using mode_ranking::Standing;
using mode_ranking::Standings;

// A shorter board is filled up to this many with empty rows.
constexpr int fewestRows = 8;
/// Where the bar of the player's own score begins.
constexpr double listBottom = 410;
constexpr double listMiddle = listBottom / 2;

} // namespace

void ModeRanking::init(const Post& post) {
    game.bgm.switchTo(music::home);
    drawScreen();
    drawOwnBar();
    // An empty `post.rank` compares as less than 1, so it falls back to level 1 like a rank out of
    // range, and is not dereferenced.
    const int level = post.rank >= 1 && post.rank <= std::ssize(slvList) ? *post.rank : 1;
    // The tabs must exist before `loadBoard` runs, since it reads their choice.
    tabs_.emplace(game, buttonGroup_, Choice{level}, [this] { loadBoard(); });
    loadBoard();
}

void ModeRanking::play() {
    if (!drawDue_) return;
    if (const Standings* standings = boards_.find(tabs_->choice())) drawBoard(*standings);
}

void ModeRanking::drawScreen() {
    setImage(bgGroup_, "image/ui/ranking_back.png").at(screen.centre()).scaled(0.5);
    addRankingHeading(bgGroup_);
    setRankingBase(baseGroup_);
    list_.emplace(touchGroup_, popGroup_, addSideScrollBar(scrollGroup_, listBottom, 393));
    addBackToHub(game, buttonGroup_);
}

void ModeRanking::drawOwnBar() {
    const Node bar = setImage(myscoreBaseGroup_, "image/ui/ranking_list_mybase.png").scaled(0.5);
    const double y = screen.bottom() - bar.shownHeight() / 2;
    // A tap must not reach the row that the bar hides.
    bar.at(200, y).onTap([](const Tap&) { return true; });
    setImage(myscoreBaseGroup_, "image/ui/ranking_list_my.png").at(sideListX, y).scaled(0.5);
    myscoreGroup_.at(sideListX, y);
}

void ModeRanking::loadBoard() {
    game.loading.playFunc();
    boards_.request(tabs_->choice());
    // Set even for a board that arrived earlier; the next `play` then finds it at once.
    drawDue_ = true;
}

void ModeRanking::drawBoard(const Standings& standings) {
    drawDue_ = false;
    resetView({popGroup_, myscoreGroup_});

    const bool nearby = tabs_->choice().caseOrder == mode_ranking::Scope::Nearby;
    double listY = 0;
    int index = 0;
    for (const Standing& standing : standings) {
        const Node row = drawStanding(index++, standing);
        // A row at y 500 gives 205 - 500 = -295, the shift that brings it to the middle. With a
        // medal, or on the other scopes, the list starts from 0.
        if (nearby && standing.row.own && !standing.row.hasMedal()) listY = listMiddle - row.y();
    }
    while (index < fewestRows) drawRankingRow(popGroup_, index++, {});
    list_->scrollTo(listY);

    drawOwnScore();
    game.loading.stopFunc();
}

Node ModeRanking::drawStanding(int index, const Standing& standing) {
    const Node row = drawRankingRow(popGroup_, index, standing.row);
    if (boards_.isFriend(standing.player.id)) placeRight(setImage(row, "image/ui/mark_friend.png").scaled(0.5), 88, -9);
    // The player's own row gets no button, so it opens no card.
    if (standing.row.own) return row;
    // The button keeps its own copy of the account, because it is tapped long after this call has
    // returned.
    return makeRowButton(game, row, [this, player = standing.player] { viewUserData(player); });
}

void ModeRanking::drawOwnScore() const {
    const RankingRow own = boards_.ownRow(tabs_->choice());
    // Without a rank the bar shows "--" in place of the digits, but still the name and score.
    if (own.rank) {
        drawRankDigits(myscoreGroup_, *own.rank);
    } else {
        placeLeft(drawText(myscoreGroup_, "--", {15, {0, 0, 0}}), -70, -7);
    }
    drawNameAndScore(myscoreGroup_, own);
}

void ModeRanking::viewUserData(const Account& player) {
    cards_.viewUserData(player, [this, id = player.id](Node card) { addRequestButton(card, id); });
}

void ModeRanking::addRequestButton(Node card, AccountId id) {
    const Node button = setImage(card, "image/ui/button_send.png").at(160, 195).scaled(0.5);
    // A friend's card shows the button dimmed and without a tap handler, so no second request can
    // start from it.
    if (boards_.isFriend(id)) {
        button.setColor(colors::dimmed);
    } else {
        Push(game, button, [this, id] { sendRequest(id); });
    }
}

void ModeRanking::sendRequest(AccountId id) const {
    game.sound.play(se::button);
    game.gm.setView(ViewId::mode_friend, Post{.coopSend = id});
}

} // namespace pebpeb
