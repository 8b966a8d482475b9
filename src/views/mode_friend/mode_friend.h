#pragma once

#include "framework/view.h"
#include "services/drag_list.h"
#include "services/player_card.h"
#include "services/tips.h"
#include "views/mode_friend/friendships.h"
#include "views/mode_friend/heart_gifts.h"
#include "views/mode_friend/link_actions.h"

namespace pebpeb {

/// The player's friends on one tab, and the requests that wait for an answer on the other.
class ModeFriend : public View {
public:
    using View::View;

    void init(const Post& post) override;
    void play() override;
    void onSystem(SystemEvent event) override { endOnExit(event); }

private:
    using Tab = mode_friend::Tab;

    void drawScreen();
    void checkAccount();
    void chooseTab(Tab tab);
    void loadTab(Tab tab);

    void draw(const mode_friend::Roster& roster);
    void drawCounter() const;
    void drawDissolveToggle();
    void drawList(const mode_friend::Roster& roster);
    void drawAddButton(bool offered);
    void makeRowAct(Node row, const Account& player);

    void viewUserData(const Account& player, Node icon);
    void addFriend(std::optional<AccountId> id);
    void offerTip();

    // The layers, bottom to top.
    const Node bgGroup_ = gameGroup.addGroup();
    /// What is drawn anew with the list, beside it.
    const Node sideGroup_ = gameGroup.addGroup();
    const Node baseGroup_ = gameGroup.addGroup();
    const Node scrollGroup_ = gameGroup.addGroup();
    const Node touchGroup_ = gameGroup.addGroup();
    const Node popGroup_ = gameGroup.addGroup();
    const Node markGroup_ = gameGroup.addGroup();
    const Node buttonGroup_ = gameGroup.addGroup();
    const Node textGroup_ = gameGroup.addGroup();
    const Node storyGroup_ = gameGroup.addGroup();

    RowLoader loader_{game, gameGroup};
    mode_friend::Friendships friendships_{game, loader_};
    mode_friend::HeartGifts gifts_{game, gameGroup, [this] { drawDue_ = true; }};
    mode_friend::LinkActions actions_{game, gameGroup, friendships_, [this] { loadTab(friendships_.tab()); }};
    PlayerCards cards_{game, loader_, textGroup_, {.badgeY = 300}};
    Tips tips_{game, storyGroup_};
    std::optional<DragList> list_;
    Node friendsButton_;
    Node requestsButton_;

    /// The list is to be drawn as soon as all that it shows is known.
    bool drawDue_ = false;
    /// The next draw shows the list from its top, not where it was scrolled to.
    bool fromTop_ = false;
    /// The rows of friends show a cross that dissolves the friendship.
    bool deleteFlag_ = false;
    /// The player for whom the request dialog is to open after the first draw.
    std::optional<AccountId> coopSend_;
};

} // namespace pebpeb
