#pragma once

#include "engine/node.h"
#include "framework/records.h"

namespace pebpeb {

/// Draws the proficiency level of a player's missions, as a number and as crowns, centred on the group's origin.
void makeSLVview(Node group, const Missions& missions);

} // namespace pebpeb
