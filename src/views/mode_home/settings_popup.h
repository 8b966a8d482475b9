#pragma once

#include "engine/node.h"

namespace pebpeb {
class Game;
}

namespace pebpeb::mode_home {

/// The switches for sound and music. Closing them empties `textGroup`.
void openSettings(Game& game, Node textGroup);

} // namespace pebpeb::mode_home
