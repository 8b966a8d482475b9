#pragma once

#include "engine/node.h"

// What the play menu and the start menu have in common.
namespace pebpeb::mode_home {

/// Brings a placed node in from `offset` away.
Animation slideIn(Node node, Point offset, Millis duration = 400ms);

} // namespace pebpeb::mode_home
