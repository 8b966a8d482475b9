#pragma once

#include "engine/node.h"

namespace pebpeb {
class Game;
}

namespace pebpeb::mode_home {

/// The gift box that shows on the hub while presents wait.
Node addPresentsIcon(Game& game, Node buttonGroup, Callback onTap);

} // namespace pebpeb::mode_home
