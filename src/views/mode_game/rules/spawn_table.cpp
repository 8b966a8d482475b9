/*
 * Holds a weight for each thing that can drop and a score for each basic kind. A draw first picks
 * by weight, then lets the moment change or refuse the result, so a refused draw is lost and not
 * repeated.
 */
#include "views/mode_game/rules/spawn_table.h"

#include <ranges>

namespace pebpeb::mode_game {
namespace {

constexpr int preciousNo = 72;
/// In fever, one draw in this many turns into the rainbow stone.
constexpr int feverStoneOdds = 15;

} // namespace

SpawnTable::SpawnTable(int appMax, Extras extras) {
    // All ten kinds get a score, however few drop, because `scoreOf` throws on one that is
    // missing.
    for (int no = 1; no <= basicKinds; ++no) ScoreList_[no] = 10;
    for (int no = 1; no <= appMax; ++no) AppearList_[no] = 1000;
    // With five kinds and no extras the weights add up to 5100, so the stone comes once in 51
    // draws.
    AppearList_[stoneCode] = 100;
    if (extras != Extras::none) AppearList_[fireworksNo] = 100;
    if (extras == Extras::fireworksAndFood) {
        for (const SpawnCode food : {leafCode, meatCode, candyCode, metalCode, medicineCode}) AppearList_[food] = 50;
    }
}

void SpawnTable::multiplyWeight(SpawnCode code, double factor) {
    if (const auto entry = AppearList_.find(code); entry != AppearList_.end()) entry->second *= factor;
}

void SpawnTable::multiplyScore(int no, double factor) {
    if (const auto entry = ScoreList_.find(no); entry != ScoreList_.end()) {
        // The fraction is cut off: 10 times 1.25 is kept as 12.
        entry->second = static_cast<Points>(static_cast<double>(entry->second) * factor);
    }
}

std::optional<SpawnCode> SpawnTable::getPebpebNum(Random& random, const SpawnMoment& moment) const {
    const SpawnCode code = drawByWeight(random, moment.basicKindsOnly);
    if (moment.basicKindsOnly || code == stoneCode) return code;
    // Tested before the basic kinds are let through, so in fever any drawn thing but the stone
    // itself can turn into it.
    if (moment.feverFlag && random.between(1, feverStoneOdds) == 1) return stoneCode;
    if (isBasicKind(code) || moment.firstFlag) return code;
    return std::nullopt;
}

Points SpawnTable::scoreOf(int no) const {
    if (isBasicKind(no)) return ScoreList_.at(no);
    return no == preciousNo ? 200 : 50;
}

SpawnCode SpawnTable::drawByWeight(Random& random, bool basicKindsOnly) const {
    const auto takesPart = [&](const auto& entry) { return !basicKindsOnly || isBasicKind(entry.first); };
    auto entries = AppearList_ | std::views::filter(takesPart);

    double listSum = 0;
    for (const auto& entry : entries) listSum += entry.second;
    const int drawn = random.between(1, static_cast<int>(listSum));

    auto entry = entries.begin();
    // Walks the running sum up to the drawn number: if the first weight is 1000, then 1000 still
    // gives the first entry and 1001 the second. The number never exceeds the sum, so the walk
    // ends inside the list.
    for (double reached = entry->second; reached < drawn; reached += entry->second) ++entry;
    return entry->first;
}

} // namespace pebpeb::mode_game
