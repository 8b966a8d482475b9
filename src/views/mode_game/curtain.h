#pragma once

#include "engine/node.h"

namespace pebpeb::mode_game {

/// The curtain that ends a round and backs its results, hanging over the whole screen.
Node addCurtain(Node parent);

} // namespace pebpeb::mode_game
