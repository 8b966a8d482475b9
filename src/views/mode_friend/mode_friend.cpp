/*
 * Shows the player's friends or waiting requests as a scrolling list, and connects its rows to
 * gifts, link changes and the request dialog. Opening a tab starts its loading and sets drawDue_;
 * play() then polls until the data is there and draws once. Later changes, such as the switch to
 * dissolving, set drawDue_ again instead of touching the rows. The account must be loaded before
 * the first tab and the gifts are asked for.
 */
#include "views/mode_friend/mode_friend.h"

#include "framework/game.h"
#include "framework/push.h"
#include "services/buttons.h"
#include "services/mission_progress.h"
#include "services/player_name.h"
#include "services/request_mark.h"
#include "services/side_list.h"
#include "views/mode_friend/request_dialog.h"

#include <fmt/core.h>

#include <utility>

namespace pebpeb {
namespace {

using mode_friend::Roster;

constexpr double rowHeight = 50;
constexpr Point rowIcon{70, 0};

/// Places count from 0.
Point placeInList(int place) {
    // Half a row is added because rows are placed by their centres: place 0 lies at 25, place 1 at
    // 75.
    return {sideListX, (place + 0.5) * rowHeight};
}

Node drawRow(Node list, const Account& player, const Roster& roster) {
    constexpr TextStyle style{14, colors::ink};
    const Node row = list.addGroup();
    setImage(row, "image/ui/friend_list.png").scaled(0.5);
    placeLeft(drawName(row, player.name, style, 110), -70, -7);
    // Accounts and missions are loaded separately, so a player may have no missions; the row then
    // has just the name.
    if (const auto missions = roster.missionData.find(player.id); missions != roster.missionData.end()) {
        const Node mark = placeLeft(setImage(row, "image/ui/mark_slv.png").scaled(0.5), -70, 8);
        placeLeft(drawText(row, std::to_string(getSLV(missions->second)), style), -70 + mark.shownWidth() + 5, 9);
    }
    return row;
}

void countFriendsForMissions(Game& game, std::int64_t friendQty) {
    missionCheckFunction(game, [friendQty](const MissionData& mission, std::int64_t& progress) {
        // With no friends the progress is left as it is and reported as unchanged.
        if (mission.type != MissionType::friends || friendQty == 0) return false;
        progress = friendQty;
        return true;
    });
}

} // namespace

void ModeFriend::init(const Post& post) {
    game.bgm.switchTo(music::other);
    if (post.coopSend > 0) coopSend_ = post.coopSend;
    game.loading.playFunc();
    // The screen comes first, as it creates list_ and the tab buttons that later steps use.
    drawScreen();
    checkAccount();
}

void ModeFriend::play() {
    const Roster* roster = friendships_.roster();
    // Only the rows of players need to know the gifts.
    if (drawDue_ && roster && (gifts_.loaded() || roster->sendData.empty())) draw(*roster);
}

void ModeFriend::drawScreen() {
    setImage(bgGroup_, "image/ui/friend_back.png").at(screen.centre()).scaled(0.5);
    const Node title = setImage(bgGroup_, "image/ui/title_friend.png").scaled(0.5);
    placeLeft(title, 0, title.shownHeight() / 2);
    setImage(bgGroup_, "image/ui/friend_id.png").at(65, 75).scaled(0.5);
    drawText(bgGroup_, std::to_string(game.AID), {16, colors::darkRed}).at(65, 78);

    friendsButton_ =
        addClickButton(game, bgGroup_, "image/ui/button_friend.png", {65, 135}, [this] { chooseTab(Tab::Friends); });
    requestsButton_ = addClickButton(game, bgGroup_, "image/ui/button_friend_send.png", {65, 195},
                                     [this] { chooseTab(Tab::Requests); });
    // Drawn as unselected because checkAccount() opens the friends tab without going through
    // chooseTab().
    requestsButton_.setColor(colors::disabled);
    addBackToHub(game, buttonGroup_);

    setRankingBase(baseGroup_);
    list_.emplace(touchGroup_, popGroup_, addSideScrollBar(scrollGroup_, screen.height, 455));
}

void ModeFriend::checkAccount() {
    const auto onAnswer = [this](const BackendAnswer& answer) {
        if (!answer.row()) {
            game.loading.stopFunc();
            // The answer may come while the fade into this view still refuses another change.
            gameGroup.everyFrame([this] { game.gm.setView(ViewId::mode_title); });
            return;
        }
        loadTab(Tab::Friends);
        gifts_.load(loader_);
    };
    loadInstalledAccount(game, whileOpen(onAnswer));
}

void ModeFriend::chooseTab(Tab tab) {
    friendsButton_.setColor(tab == Tab::Friends ? colors::white : colors::disabled);
    requestsButton_.setColor(tab == Tab::Requests ? colors::white : colors::disabled);
    game.loading.playFunc();
    loadTab(tab);
}

void ModeFriend::loadTab(Tab tab) {
    friendships_.open(tab);
    drawDue_ = true;
    // A newly opened tab starts at the top, whereas a redraw of the same tab keeps its position.
    fromTop_ = true;
}

void ModeFriend::draw(const Roster& roster) {
    drawDue_ = false;
    resetView({sideGroup_, popGroup_, markGroup_});
    drawCounter();
    // friendQty keeps its value on the requests tab too, so the missions can be updated on either.
    countFriendsForMissions(game, friendships_.friendQty);
    if (friendships_.tab() == Tab::Friends) {
        drawDissolveToggle();
    } else {
        // Set before the mark is drawn below, so the mark disappears in the same redraw once no
        // requests are left. Requests whose sender has no account are not counted.
        game.COOP_SEND_ALERT = std::ssize(roster.coop);
    }
    drawList(roster);
    // This must follow drawList(), which gives the list its length. The exchange uses up fromTop_,
    // so the next redraw stays where the player has scrolled.
    list_->scrollTo(std::exchange(fromTop_, false) ? 0 : list_->y());
    if (game.COOP_SEND_ALERT > 0) addRequestMark(markGroup_, {90, 185}, {.onTheWay = 5, .top = 10});
    game.loading.stopFunc();

    // An id passed to the view opens the dialog on the first draw only. The tip then waits for the
    // dialog's callback, so the two do not start together.
    if (coopSend_) {
        addFriend(std::exchange(coopSend_, std::nullopt));
    } else {
        offerTip();
    }
}

void ModeFriend::drawCounter() const {
    const std::string count = fmt::format("{}/{}", friendships_.friendQty, mostFriends);
    placeRight(drawText(sideGroup_, count, {15, colors::darkRed}), 120, 23);
}

void ModeFriend::drawDissolveToggle() {
    addButton(game, sideGroup_, "image/ui/button_friend_delete.png", {65, 285}, [this] {
        // The rows get their new icons and handlers at the redraw. The flag survives a change of
        // tab, but makeRowAct() ignores it for requests.
        deleteFlag_ = !deleteFlag_;
        drawDue_ = true;
    });
}

void ModeFriend::drawList(const Roster& roster) {
    const bool friends = friendships_.tab() == Tab::Friends;
    if (friends) drawAddButton(std::ssize(roster.coop) < mostFriends);

    // On the friends tab the add button takes place 0, so the first friend stands at place 1.
    int place = friends ? 1 : 0;
    for (const Account& player : roster.coop)
        makeRowAct(drawRow(popGroup_, player, roster).at(placeInList(place++)), player);

    // The note depends on the accounts found, so it also appears when links exist but none of
    // their players do.
    if (!roster.coop.empty()) return;
    const std::string note = game.text(friends ? Text::NoFriends : Text::NoFriendRequests);
    shrinkToWidth(drawText(popGroup_, note, {14, colors::darkRed}), 180).at(220, 240);
}

void ModeFriend::drawAddButton(bool offered) {
    // Hidden, it still holds its place, which the list must count if it is to scroll to its last row.
    const Node button = setImage(popGroup_, "image/ui/button_add_friend.png").at(placeInList(0)).scaled(0.5);
    makeRowButton(game, button.setVisible(offered), [this] { addFriend(std::nullopt); });
}

void ModeFriend::makeRowAct(Node row, const Account& player) {
    if (friendships_.tab() == Tab::Requests) {
        makeRowButton(game, row, [this, player] { actions_.askToAnswer(player); });
    } else if (deleteFlag_) {
        const Node cross = setImage(row, "image/ui/batsu.png").at(rowIcon).scaled(0.35);
        // While dissolving, the cross alone reacts and not the whole row, unlike in the other two
        // cases.
        Push(game, cross, [this, player] { actions_.askToDissolve(player); });
    } else {
        const Node icon = setImage(row, "image/ui/present_heart.png").at(rowIcon).scaled(0.5);
        // The heart is made transparent rather than left out, because drawGiftArea() reveals this
        // same node if the hour runs out while the card is open.
        icon.set({.alpha = gifts_.canGive(player.id) ? 1 : 0});
        makeRowButton(game, row, [this, player, icon] { viewUserData(player, icon); });
    }
}

void ModeFriend::viewUserData(const Account& player, Node icon) {
    // The gift area is added once the card is handed over. The player's id and the row's icon are
    // copied for that moment.
    cards_.viewUserData(player, [this, id = player.id, icon](Node card) { gifts_.drawGiftArea(card, id, icon); });
}

void ModeFriend::addFriend(std::optional<AccountId> id) {
    // A friend's card whose load was slow may just have opened.
    allDelete(textGroup_);
    const Node dialog = textGroup_.addGroup();
    // Without an id the dialog starts with no player given, as from the add button; with one it is
    // for the account that the view was opened with.
    dialog.own<mode_friend::RequestDialog>(game, dialog, id, [this] { offerTip(); });
}

void ModeFriend::offerTip() {
    tips_.makeStory({300, {{Text::FriendsTip1}, {Text::FriendsTip2}, {Text::FriendsTip3}}});
}

} // namespace pebpeb
