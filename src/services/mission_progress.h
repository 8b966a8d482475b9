#pragma once

#include "catalogue/mission_data.h"

#include <cstdint>
#include <functional>

// How the views outside a round count towards the open missions. Clearing them is the mission panel's work.
namespace pebpeb {

class Game;

/// Changes the progress of a mission that it is meant for, and answers whether it did.
using MissionUpdate = std::function<bool(const MissionData& mission, std::int64_t& progress)>;

/// Offers every open mission to `update`, and saves them once if it took any. The caller does not wait.
void missionCheckFunction(Game& game, const MissionUpdate& update);

/// Adds to the progress of the open missions of one type.
void addMissionProgress(Game& game, MissionType type, std::int64_t amount);

} // namespace pebpeb
