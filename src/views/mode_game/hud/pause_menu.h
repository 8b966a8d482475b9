#pragma once

#include "framework/game.h"
#include "views/mode_game/layers.h"
#include "views/mode_game/round_clock.h"

namespace pebpeb::mode_game {

/// The pause button and its menu: the sound switches, and the way back to the hub.
class PauseMenu {
public:
    PauseMenu(Game& game, const Layers& layers, RoundClock& clock);

    /// Lets the round go on, if the menu holds it.
    void close();

private:
    void open();
    void confirmExit();

    Game& game_;
    const Node poseGroup_;
    RoundClock& clock_;
    Node menu_;
    /// What the menu asks at present.
    Node page_;
};

} // namespace pebpeb::mode_game
