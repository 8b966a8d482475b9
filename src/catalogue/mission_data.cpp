/*
 * Serves missions by number from one generated list, and answers two reserved numbers with a count
 * or a text table of them all. The list is built once, at the first request, and then only read;
 * callers get copies of its records.
 */
#include "catalogue/mission_data.h"

#include "catalogue/mission_rule.h"

#include <algorithm>

namespace pebpeb {
namespace {

const std::vector<MissionData>& missions() {
    static const std::vector<MissionData> all = generateMissions();
    return all;
}

std::string joined(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

std::string objectColumn(const MissionData& mission) {
    // Among items 0 is the rainbow stone; elsewhere it means that there is no object.
    if (mission.type != MissionType::useItemInRound) return mission.no == 0 ? "" : std::to_string(mission.no);
    return mission.no == fireworksNo ? "hanabi" : std::to_string(mission.no);
}

// The first mission, for example, gives 1, 1, 1, then 100,80,60,50, then 50 and an empty hint,
// with tabs between.
std::string lineOf(int number, const MissionData& mission) {
    const std::string hint = mission.hint ? joined({mission.hint->first, mission.hint->second}) : "";
    return std::to_string(number) + '\t' + std::to_string(static_cast<int>(mission.type)) + '\t' +
           objectColumn(mission) + '\t' + joined(mission.qty) + '\t' + std::to_string(mission.reward) + '\t' + hint +
           '\n';
}

std::string listing() {
    std::string text = "0\t" + std::to_string(missions().size()) + '\n';
    int number = 0;
    for (const MissionData& mission : missions()) text += lineOf(++number, mission);
    return text;
}

} // namespace

// For targets 5, 4, 3, step -1 gives 5 and step 7 gives 3. An empty list must leave first, as it
// has no last place to clamp to.
int MissionData::target(int easeStep) const {
    if (qty.empty()) return 0;
    return qty[std::clamp(easeStep, 0, static_cast<int>(qty.size()) - 1)];
}

// Targets fall from first to last, so one above the last still has an easier one after it: with 5,
// 4, 3, step 1 can ease and step 2 cannot.
bool MissionData::canEase(int easeStep) const {
    return !qty.empty() && target(easeStep) > qty.back();
}

bool MissionData::perRound() const {
    using enum MissionType;
    return type == catchInRound || type == useItemInRound || type == comboInRound || type == mutationsInRound;
}

MissionData getMissionData(EntryNumber no) {
    // The number is compared as given, so the text "0" gets the summary too, while a text without
    // a number ends at the empty record.
    if (no == missionSummary) return {.max = static_cast<int>(missions().size())};
    if (no == missionListing) return {.text = listing()};
    const MissionData* mission = no.rowOf(missions());
    return mission ? *mission : MissionData{};
}

int totalMissionReward() {
    int total = 0;
    for (const MissionData& mission : missions()) total += mission.reward;
    return total;
}

} // namespace pebpeb
