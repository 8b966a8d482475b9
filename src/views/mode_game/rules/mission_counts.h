#pragma once

#include "catalogue/mission_data.h"
#include "framework/records.h"

namespace pebpeb::mode_game {

/// A round's own copy of the open missions' progress. The result screens save it.
class MissionCounts {
public:
    /// What counts within one round starts from 0.
    explicit MissionCounts(Missions::Open open);

    void countCatch(int no);
    void countUse(SpawnCode item);
    void countMutation();
    void reachCombo(int combo);

    const Missions::Open& missionData() const { return missionData_; }
    /// Whether any count has moved.
    bool missionSave() const { return missionSave_; }

private:
    void raise(MissionType type, int no);

    Missions::Open missionData_;
    std::map<int, MissionData> missionCheckData_;
    bool missionSave_ = false;
};

} // namespace pebpeb::mode_game
