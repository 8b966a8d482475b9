/*
 * Checks the arithmetic of a round without a screen: points, odds, equipment, breeding and mission
 * counts. The odds are tested by drawing many times from a spawn table with a fixed seed and
 * comparing the shares found with those expected, so the results repeat from run to run. The other
 * tests call the rules directly with values picked to sit at a limit or to tell two rules apart.
 */
#include "scene.h"

#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

using namespace mode_game;
using namespace testing;

/// The share of each thing among many draws; draws that give nothing count under `nothing`.
constexpr SpawnCode nothing = 999;
// Each of the 30,000 draws adds an equal part, so the shares sum to 1. The code for an empty draw
// must differ from those of real things, or the two would be counted together.
std::map<SpawnCode, double> shares(const RoundRules& rules, const SpawnMoment& moment = {}) {
    constexpr int draws = 30'000;
    Random random{1};
    std::map<SpawnCode, double> found;
    for (int i = 0; i < draws; ++i)
        found[rules.spawnTable.getPebpebNum(random, moment).value_or(nothing)] += 1.0 / draws;
    return found;
}

// Gives the codes in ascending order, as the map keeps them. A thing is listed once it was drawn
// at all; one with a share of 100 in 5100 turns up about 588 times.
std::vector<SpawnCode> drawn(int rank, const SpawnMoment& moment = {}) {
    std::vector<SpawnCode> codes;
    for (const auto& [code, share] : shares(RoundRules::ofLevel(rank), moment)) codes.push_back(code);
    return codes;
}

TEST(Scoring, AChainPaysSteeplyMoreAndFeverAndMarksHurryIt) {
    struct Case {
        bool marked;
        bool fever;
        std::vector<Points> points;
    };
    for (const auto& [marked, fever, points] :
         {Case{false, false, {10, 25, 66, 116}}, Case{false, true, {10, 66, 174, 308}},
          Case{true, false, {10, 25, 116, 239, 382, 544}}}) {
        ComboChain chain;
        // Two collects of another kind come first, to show that a change of kind starts the chain
        // again at 10. Marks then matter from the third collect, which pays the 116 of an unmarked
        // fourth.
        chain.collect(2, 10, false, false);
        chain.collect(2, 10, false, false);
        for (const Points expected : points) EXPECT_EQ(chain.collect(1, 10, marked, fever).points, expected);
    }
}

TEST(Scoring, ACollectAGainAndTheTotalEachHaveACap) {
    ComboChain chain;
    chain.collect(1, 5000, false, false);
    EXPECT_EQ(chain.collect(1, 5000, false, false).points, 99'999);

    Score score;
    // A thousand capped gains make 999,999,000, still below the highest total. The last one would
    // carry it to 1,000,998,999 and so has to meet the cap.
    for (int i = 0; i < 1001; ++i) ASSERT_EQ(score.addScore(5'000'000'000), 999'999);
    EXPECT_EQ(score.total(), 999'999'999);
}

// The points are the value times the square of the count: 10 * 9 * 9 = 810, 20 * 12 * 12 = 2880
// and 60 * 3 * 3 = 540.
TEST(Scoring, ABurstYieldsByKindAndCount) {
    EXPECT_EQ(burstYield(1, 10, 9), (BurstYield{810, 5, 2}));
    EXPECT_EQ(burstYield(31, 20, 12), (BurstYield{2880, 5, 5}));
    EXPECT_EQ(burstYield(12, 60, 3), (BurstYield{540, 3, 3}));
}

TEST(Scoring, TheShownScoreClimbsToTheRealOneAndStops) {
    Points shown = climbTowards(0, 1000);
    EXPECT_EQ(shown, 34);
    // Many more frames than the climb needs, to show that rounding neither leaves it short of 1000
    // nor carries it past.
    for (int frame = 0; frame < 200; ++frame) shown = climbTowards(shown, 1000);
    EXPECT_EQ(shown, 1000);
}

TEST(Spawning, EachLevelAndMomentHasItsOwnThings) {
    EXPECT_THAT(drawn(1), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(drawn(2), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 96));
    EXPECT_THAT(drawn(3), ElementsAre(-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 96));
    EXPECT_THAT(drawn(3, {.basicKindsOnly = true, .feverFlag = true}), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_THAT(drawn(3, {.firstFlag = false}), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, nothing));
}

TEST(Spawning, FeverTurnsOneDrawInFifteenIntoTheStone) {
    constexpr double usually = 100.0 / 5100;
    EXPECT_NEAR(shares(RoundRules::ofLevel(1))[stoneCode], usually, 0.003);
    // A fever replaces one draw in fifteen, and some of those would have been the stone anyway. So
    // only the other draws add to its share: 0.0196 + 0.9804 / 15 is about 0.085.
    EXPECT_NEAR(shares(RoundRules::ofLevel(1), {.feverFlag = true})[stoneCode], usually + (1 - usually) / 15, 0.005);
}

TEST(Equipment, ChangesOddsScoresTimeAndGaugeWhereItIsOwnedAndApplies) {
    RoundRules rules = RoundRules::ofLevel(1);
    rules.equip({.equip = {{1, 5}, {4, 1}, {21, 5}}, .equipset = {1, 4, 21}});
    EXPECT_NEAR(shares(rules)[1], 3000.0 / 7100, 0.01);
    EXPECT_FALSE(shares(rules).contains(fireworksNo));
    EXPECT_EQ(rules.spawnTable.scoreOf(2), 12);

    // The same rules are equipped again. Number 2 is in the set but not among the owned, so it
    // must change nothing.
    rules.equip({.equip = {{28, 30}, {29, 10}}, .equipset = {28, 29, 2}});
    EXPECT_EQ(rules.roundTimerMax, 60);
    EXPECT_EQ(rules.feverMax, 25);
    EXPECT_EQ(rules.spawnTable.scoreOf(1), 10);

    rules.equip({.equip = {{28, 31}, {500, 1}}, .equipset = {28, 500, 0}});
    EXPECT_EQ(rules.roundTimerMax, 60);
}

TEST(Breeding, PartnersMutateAndFoodEvolvesByTheRecipes) {
    EXPECT_EQ(mutationOf({3, 10, 0}, {2, 10}), (Creature{12, 20, 1}));
    // The third figure grows by one, here from 9 to 10, and the second is 20 times the result,
    // 200. The 27 of the first partner is not passed on.
    EXPECT_EQ(mutationOf({3, 10, 9, 27}, {2, 10}), (Creature{12, 200, 10}));
    EXPECT_EQ(mutationOf({3, 10}, {fireworksNo, 50}), std::nullopt);

    Random random{1};
    EXPECT_EQ(drawEvolution(2, 4, random), 27);
    EXPECT_EQ(drawEvolution(fireworksNo, 4, random), 0);
}

TEST(MissionCounts, WhatCountsWithinARoundStartsAnewAndOnlyAChangeAsksForASave) {
    const int overall = missionFor(MissionType::catchCreature, 1);
    const int combo = missionFor(MissionType::comboInRound);
    // The combo's 9 comes from an earlier round and must be dropped at the start, which is why it
    // ends at 4. The catches go on from 7 to 8.
    MissionCounts counts{{{overall, {7, 1}}, {combo, {9, 2}}}};
    counts.countCatch(2);
    counts.reachCombo(0);
    EXPECT_FALSE(counts.missionSave());

    counts.countCatch(1);
    counts.reachCombo(4);
    // A lower combo after a higher one must not pull the count back down.
    counts.reachCombo(2);
    EXPECT_TRUE(counts.missionSave());
    EXPECT_EQ(counts.missionData(), (Missions::Open{{overall, {8, 1}}, {combo, {4, 2}}}));
}

} // namespace
} // namespace pebpeb::test
