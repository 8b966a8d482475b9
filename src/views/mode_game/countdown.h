#pragma once

#include "engine/node.h"
#include "framework/se_player.h"

namespace pebpeb::mode_game {

/// Counts 3, 2, 1 in `layer`, a second apart, and then calls `onStart` while the start banner crosses the screen.
void countDown(const SEPlayer& sound, Node layer, Callback onStart);

} // namespace pebpeb::mode_game
