/*
 * Counts a round's events against the open missions. The constructor looks up each mission's terms
 * once; every event then runs through those terms and raises the progress of the ones that match,
 * noting that there is something to save.
 */
#include "views/mode_game/rules/mission_counts.h"

namespace pebpeb::mode_game {

MissionCounts::MissionCounts(Missions::Open open) : missionData_(std::move(open)) {
    for (auto& [key, counted] : missionData_) {
        // Such an entry stays in the data handed back, but gets no terms and so is never counted.
        if (key <= 0) continue;
        const MissionData& mission = missionCheckData_[key] = getMissionData(key);
        if (mission.perRound()) counted.progress = 0;
    }
}

void MissionCounts::countCatch(int no) {
    raise(MissionType::catchCreature, no);
    raise(MissionType::catchInRound, no);
}

void MissionCounts::countUse(SpawnCode item) {
    raise(MissionType::useItemInRound, item);
}

void MissionCounts::countMutation() {
    raise(MissionType::mutationsInRound, 0);
}

void MissionCounts::reachCombo(int combo) {
    for (const auto& [key, mission] : missionCheckData_) {
        // Keeps the best combo, not the latest: after 5, a combo of 3 changes nothing.
        if (mission.type != MissionType::comboInRound || missionData_[key].progress >= combo) continue;
        missionData_[key].progress = combo;
        missionSave_ = true;
    }
}

void MissionCounts::raise(MissionType type, int no) {
    for (const auto& [key, mission] : missionCheckData_) {
        if (mission.type != type || mission.no != no) continue;
        ++missionData_[key].progress;
        missionSave_ = true;
    }
}

} // namespace pebpeb::mode_game
