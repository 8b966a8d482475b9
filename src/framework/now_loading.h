#pragma once

#include "engine/node.h"

namespace pebpeb {

class Game;

/// The indicator that covers the screen while the game waits for the back end. When the wait grows long, it offers
/// the way back to the title.
class NowLoading {
public:
    NowLoading(Game& game, Node parent);

    /// Shows the indicator, and counts one step of waiting.
    void playFunc();
    /// Hides it, and forgets how long it has waited.
    void stopFunc();
    bool shown() const { return group.alpha() > 0; }

    const Node group;

private:
    void rotateFunc();
    void askWhetherToWait();

    Game& game_;
    Node clip_;
    int frame_ = 1;
    int count_ = 0;
    Animation nextStep_;
};

} // namespace pebpeb
