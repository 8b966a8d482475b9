#include "catalogue/mission_rule.h"

#include "catalogue/chara_data.h"

#include <algorithm>
#include <deque>
#include <map>

namespace pebpeb {
namespace {

using enum MissionType;

/// A mission that has its number whatever the lists hold.
struct FixedRow {
    int number;
    MissionType type;
    int no;
    int baseTarget;
    int reward;
};

// clang-format off
constexpr FixedRow fixedRows[] = {
//   number type            no  target   reward
    {5,     buyHearts,      5,  50,      50},
    {6,     friendRequests, 0,  1,       20},
    {10,    friends,        0,  1,       20},
    {19,    sendHearts,     0,  1,       20},
    {20,    catchInRound,   1,  50,      30},
    {22,    receiveHearts,  0,  1,       20},
    {30,    catchInRound,   2,  50,      30},
    {31,    friends,        0,  5,       30},
    {32,    score,          1,  100000,  50},
    {35,    sendHearts,     0,  5,       30},
    {40,    catchInRound,   3,  60,      30},
    {50,    catchInRound,   4,  70,      30},
    {51,    friends,        0,  10,      40},
    {52,    score,          2,  150000,  50},
    {55,    sendHearts,     0,  10,      40},
    {60,    catchInRound,   5,  80,      30},
    {65,    score,          2,  200000,  50},
    {70,    catchInRound,   6,  90,      30},
    {71,    friends,        0,  15,      50},
    {75,    sendHearts,     0,  15,      50},
    {80,    catchInRound,   7,  100,     30},
    {81,    score,          1,  300000,  50},
    {85,    score,          2,  500000,  50},
    {90,    catchInRound,   8,  100,     30},
    {95,    score,          3,  2000000, 50},
    {100,   catchInRound,   9,  100,     30},
    {110,   catchInRound,   10, 100,     50},
    {120,   catchInRound,   12, 100,     50},
    {130,   catchInRound,   13, 100,     50},
    {135,   score,          1,  500000,  50},
    {140,   catchInRound,   14, 100,     50},
    {150,   catchInRound,   15, 100,     50},
    {155,   score,          2,  1000000, 50},
    {160,   catchInRound,   16, 100,     50},
    {170,   catchInRound,   18, 100,     50},
    {175,   score,          3,  3000000, 50},
};
// clang-format on

/// The creatures that are asked for both over many rounds and within one.
constexpr int commonCatches[] = {12, 13, 14, 15, 16, 18, 31, 32, 33, 34, 27, 35, 36, 37, 38, 39,
                                 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55};

/// The creatures that are asked for over many rounds only, or for a second time.
constexpr int lateCatches[] = {20, 76, 42, 40, 62, 64, 83, 94, 91, 79, 97, 57,
                               58, 59, 60, 61, 99, 95, 26, 24, 80, 85, 86, 78};

constexpr int topReward = 50;

/// The base target and the easier ones that the player can buy: 80, 60 and 50 per cent, rounded up, without repeats.
std::vector<int> easedTargets(int base) {
    std::vector<int> targets{base};
    for (const int percent : {80, 60, 50}) {
        const int eased = (base * percent + 99) / 100;
        if (eased < targets.back()) targets.push_back(eased);
    }
    return targets;
}

std::optional<MissionHint> hintFor(int creature) {
    // The missions teach this creature's second recipe, and every other's first.
    constexpr int taughtBySecondRecipe = 27;
    const HintEntry* entry = EntryNumber{creature == taughtBySecondRecipe ? 2 : 1}.rowOf(charaData(creature).hint);
    const RecipeHint* recipe = std::get_if<RecipeHint>(entry);
    if (!recipe) return std::nullopt;

    const CharaData& source = charaData(recipe->data);
    if (recipe->recipeCase == RecipeCase::mix)
        return MissionHint{recipe->data, source.mix.at(recipe->index - 1).partner};
    return MissionHint{-source.evol.at(recipe->index - 1).eat, recipe->data};
}

MissionData mission(MissionType type, int no, int baseTarget, int reward) {
    return {
        .type = type,
        .no = no,
        // A pack of hearts has one price, so there is nothing to ease.
        .qty = type == buyHearts ? std::vector{baseTarget} : easedTargets(baseTarget),
        .reward = std::min(reward, topReward),
        .hint = type == catchCreature || type == catchInRound ? hintFor(no) : std::nullopt,
    };
}

/// What one type does at each of its turns: it gives a mission, or it sits the turn out.
using Turns = std::deque<std::optional<MissionData>>;

Turns scoreTurns() {
    const std::map<int, std::vector<int>> thresholdsByLevel = {
        {1, {100, 2500}},
        {2, {5000, 20000, 40000}},
        {3, {50000,  70000,  100000, 130000, 160000, 200000, 250000, 300000, 350000, 400000, 450000,
             500000, 550000, 600000, 650000, 700000, 750000, 800000, 850000, 900000, 1000000}},
    };
    Turns turns;
    for (const auto& [level, thresholds] : thresholdsByLevel) {
        for (const int threshold : thresholds) turns.push_back(mission(score, level, threshold, 10 * level));
    }
    // The very first mission welcomes the player.
    turns.front()->reward = topReward;
    return turns;
}

Turns catchTurns() {
    std::vector creatures{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::ranges::copy(commonCatches, std::back_inserter(creatures));
    std::ranges::copy(lateCatches, std::back_inserter(creatures));

    Turns turns;
    for (int place = 0; place < std::ssize(creatures); ++place) {
        turns.push_back(mission(catchCreature, creatures[place], 100, 10 + 15 * (place / 10)));
    }
    return turns;
}

Turns catchInRoundTurns() {
    std::vector creatures{2, 3, 4, 5, 1, 8, 9, 10, 6, 7};
    std::ranges::copy(commonCatches, std::back_inserter(creatures));

    Turns turns;
    for (int place = 0; place < std::ssize(creatures); ++place) {
        turns.push_back(mission(catchInRound, creatures[place], place < 5 ? 15 : 30, 10 + 10 * (place / 10)));
    }
    return turns;
}

Turns itemTurns() {
    constexpr int turnsSatOut = 8;
    Turns turns(turnsSatOut);
    for (int cycle = 1; cycle <= 3; ++cycle) {
        for (const SpawnCode item : {stoneCode, fireworksNo, leafCode, meatCode, candyCode, metalCode, medicineCode}) {
            turns.push_back(mission(useItemInRound, item, 3 * cycle, 10 + 5 * cycle));
        }
    }
    return turns;
}

Turns comboTurns() {
    Turns turns;
    for (int combo = 6; combo <= 100; combo += 2) {
        const int tensBegun = (combo + 9) / 10;
        turns.push_back(mission(comboInRound, 0, combo, 5 * tensBegun));
    }
    return turns;
}

Turns mutationTurns() {
    constexpr int turnsSatOut = 10;
    Turns turns(turnsSatOut);
    for (int count = 5; count <= 50; count += 5) turns.push_back(mission(mutationsInRound, 0, count, count));
    return turns;
}

/// Lets each type take a turn, until a fixed mission is due: that one takes its place and ends the pass.
void runPass(std::span<Turns> types, std::vector<MissionData>& missions) {
    for (Turns& turns : types) {
        const auto due = std::ranges::find(fixedRows, std::ssize(missions) + 1, &FixedRow::number);
        if (due != std::end(fixedRows)) {
            missions.push_back(mission(due->type, due->no, due->baseTarget, due->reward));
            return;
        }
        if (turns.empty()) continue;
        if (turns.front()) missions.push_back(*turns.front());
        turns.pop_front();
    }
}

} // namespace

std::vector<MissionData> generateMissions() {
    Turns types[] = {scoreTurns(), catchTurns(), catchInRoundTurns(), itemTurns(), comboTurns(), mutationTurns()};
    std::vector<MissionData> missions;
    while (!std::ranges::all_of(types, std::ranges::empty)) runPass(types, missions);
    return missions;
}

} // namespace pebpeb
