#pragma once

#include "catalogue/mission_data.h"
#include "framework/records.h"

#include <algorithm>

// The rules by which missions are cleared and handed out.
namespace pebpeb::mission_panel {

/// An open mission with its record.
struct ListedMission {
    int number = 0;
    MissionData record;
    OpenMission open;

    /// A number that the catalogue does not know is never reached: another version of the game may know it.
    bool reached() const { return record.type != MissionType::none && open.progress >= record.target(open.easeStep); }
    /// The step after the one that counts now.
    int easedStep() const { return std::max(open.easeStep, 0) + 1; }
};

struct Review {
    /// The panel's rows, in number order.
    std::vector<ListedMission> listed;
    /// Those of them that are reached, and the sum of their rewards.
    std::vector<ListedMission> getList;
    int getDiamond = 0;
    /// The record without them, and with new missions in the free places.
    Missions after;
    bool handedOut = false;
};

/// `next` as it is to be read. A row that was made by a save of `data` alone has none yet.
int nextMission(const Missions& missions);

Review reviewMissions(const Missions& missions);

} // namespace pebpeb::mission_panel
