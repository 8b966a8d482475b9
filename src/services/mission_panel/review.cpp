#include "services/mission_panel/review.h"

namespace pebpeb::mission_panel {
namespace {

constexpr int mostOpen = 3;

void clearReached(Review& review) {
    for (const ListedMission& mission : review.listed) {
        if (!mission.reached()) continue;
        review.getList.push_back(mission);
        review.getDiamond += mission.record.reward;
        review.after.data.erase(mission.number);
    }
}

void handOut(Review& review, const Missions::Open& before) {
    auto wanted = mostOpen - std::ssize(before) + std::ssize(review.getList);
    int& next = review.after.next;
    for (; wanted > 0 && getMissionData(next).type != MissionType::none; ++next) {
        // A `next` that lags behind must not hand out a mission a second time.
        if (before.contains(next)) continue;
        review.after.data[next] = {};
        review.handedOut = true;
        --wanted;
    }
}

} // namespace

int nextMission(const Missions& missions) {
    return missions.next > 0 ? missions.next : Missions{}.next;
}

Review reviewMissions(const Missions& missions) {
    Review review{.after = missions};
    review.after.next = nextMission(missions);
    review.after.data.erase(0);
    // A row with more open missions than the panel shows keeps the rest, unseen but counting, until a place among
    // the three is free. Dropped, they would count as cleared with their rewards unpaid.
    for (const auto& [number, open] : review.after.data) {
        if (std::ssize(review.listed) < mostOpen) review.listed.push_back({number, getMissionData(number), open});
    }
    clearReached(review);
    handOut(review, missions.data);
    return review;
}

} // namespace pebpeb::mission_panel
