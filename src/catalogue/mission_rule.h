#pragma once

#include "catalogue/mission_data.h"

#include <vector>

namespace pebpeb {

/// All missions in number order. Players' records name missions by number, so a change to the rule or to its lists
/// changes the missions that players have open.
std::vector<MissionData> generateMissions();

} // namespace pebpeb
