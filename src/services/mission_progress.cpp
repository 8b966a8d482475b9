/*
 * Applies an update to the open missions in memory and then stores their `data` column, so a call
 * costs one save at most.
 */
#include "services/mission_progress.h"

#include "framework/game.h"
#include "framework/saves.h"

namespace pebpeb {

void missionCheckFunction(Game& game, const MissionUpdate& update) {
    if (!game.MISSIONS) return;
    bool changed = false;
    // `|=` does not short-circuit, so the missions after a first match are offered the update too.
    for (auto& [number, open] : game.MISSIONS->data) changed |= update(getMissionData(number), open.progress);
    if (changed) saveMissions(game, {MissionsColumn::data}, orNetworkError(game, Accept::Update));
}

void addMissionProgress(Game& game, MissionType type, std::int64_t amount) {
    missionCheckFunction(game, [&](const MissionData& mission, std::int64_t& progress) {
        if (mission.type != type) return false;
        progress += amount;
        return true;
    });
}

} // namespace pebpeb
