#pragma once

#include "engine/node.h"

// What the play menu and the start menu have in common.
namespace pebpeb::mode_home {

/// Shades the room, so that a menu stands out from it.
void addShade(Node parent);

/// Brings a placed node in from `offset` away.
Animation slideIn(Node node, Point offset, Millis duration = 400ms);

} // namespace pebpeb::mode_home
