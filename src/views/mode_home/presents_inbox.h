#pragma once

#include "services/drag_list.h"
#include "services/row_loader.h"
#include "views/mode_home/present_claims.h"

#include <map>

namespace pebpeb::mode_home {

/// Lists the presents that wait for the player, to be taken one by one or all at once.
class PresentsInbox {
public:
    /// `allGet` tells whether the inbox was seen to be empty.
    using OnClosed = std::function<void(bool allGet)>;

    /// Draws into `group`, which must own this object. Closing removes the group.
    PresentsInbox(Game& game, Node group, OnClosed onClosed);

private:
    void open();
    void loadPresents();
    void loadNames();

    void makePresentList();
    void drawRow(int index, const Present& present);
    std::string lineOf(const Present& present) const;

    void takeOne(const Present& present);
    void takeAll();
    void take(const Presents& picked);
    void confirm(std::int64_t hearts);
    void close();

    Game& game_;
    const Node group_;
    const OnClosed onClosed_;

    // The layers, bottom to top.
    const Node touchGroup_ = group_.addGroup();
    /// The window, which slides in.
    const Node presentList_ = group_.addGroup();
    /// The rows.
    const Node messageGroup_ = group_.addGroup();
    /// The header with its buttons.
    const Node messageFrontGroup_ = group_.addGroup();

    RowLoader loader_{game_, group_};
    DragList list_{touchGroup_, messageGroup_, {.top = 70, .bottom = 420}};
    Presents presents_;
    /// The givers' names.
    std::map<AccountId, std::string> presentsMasters_;
    bool allGet_ = false;
    /// From a claim's start until the list is redrawn. The loading indicator alone would not keep a present from being
    /// taken twice, since a refill of the heart bar may stop it.
    bool claiming_ = false;
};

} // namespace pebpeb::mode_home
