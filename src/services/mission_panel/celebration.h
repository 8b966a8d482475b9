#pragma once

#include "engine/node.h"
#include "services/mission_panel/review.h"

namespace pebpeb {
class Game;
}

namespace pebpeb::mission_panel {

/// Shows the cleared missions, one card after another, in a group that must own it.
class Celebration {
public:
    /// `onDone` runs when the player has tapped the last card away.
    Celebration(Game& game, Node layer, std::vector<ListedMission> getList, Callback onDone);

private:
    void showNextCard();
    void landCard(Node backdrop);
    void throwStars();
    void dismissCard();

    Game& game_;
    const Node layer_;
    const std::vector<ListedMission> getList_;
    const Callback onDone_;
    std::size_t cardsShown_ = 0;
    Node card_;
    /// Whether the card has come to rest and waits for a tap.
    bool ready_ = false;
};

} // namespace pebpeb::mission_panel
