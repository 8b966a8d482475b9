#pragma once

#include "engine/node.h"

// How a fever is announced and dressed.
namespace pebpeb::mode_game {

inline constexpr Millis cutInTime = 2000ms;

/// Covers the screen with the fever's announcement for `cutInTime`, then empties `layer` and calls `onEnd`.
void showCutIn(Node layer, Callback onEnd);

/// Bunting and sparkles along the edges of the screen, in one group that is hidden at first.
Node addFeverDecoration(Node layer);

} // namespace pebpeb::mode_game
