#pragma once

#include "catalogue/language.h"
#include "catalogue/mission_data.h"

#include <string>

namespace pebpeb {

/// The sentence that tells the player what a mission asks after some ease steps; empty for no mission.
std::string missionText(Language language, const MissionData& mission, int easeStep);

} // namespace pebpeb
