#pragma once

#include "engine/node.h"

namespace pebpeb {
class Game;
class HeartBar;
} // namespace pebpeb

namespace pebpeb::mode_home {

/// Blocks all input from `noTouchGroup`, flies a heart from the bar to the start button, spends it and saves.
/// It ends in `onPaid`, with the loading indicator running, or in the network-error alert.
void gamePlayFunc(Game& game, Node noTouchGroup, std::shared_ptr<HeartBar> bar, Point startButton, Callback onPaid);

} // namespace pebpeb::mode_home
