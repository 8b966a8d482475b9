/*
 * Plays single moments of a round in a Scene: creatures, food, stones and fireworks are dropped or
 * placed, pressed, and followed over exact stretches of time. The checks read score, seconds,
 * mission progress, sounds and the things left on the field. Many expectations depend on when a
 * thing lands at the waiting spot, so the waits are tied to the flight time and to the three
 * seconds that a combo lasts.
 */
#include "scene.h"

#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

using namespace testing;

/// The flight to the waiting spot, and a frame.
constexpr Millis flight = 740ms;

TEST(Collecting, APressTakesOneCreatureInItsOwnFrameAndOnlyOnTheBody) {
    Scene scene;
    const Node first = scene.drop(1);
    // The picture reaches half its width to each side, so 0.4 is still on the picture but already
    // outside the body.
    scene.phone.tapAt({first.x() + 0.4 * first.shownWidth(), first.y()});
    EXPECT_TRUE(first.alive());

    const Node second = scene.place(2, {250, 200});
    // The creature has to go on the press itself, without waiting for the release. Sliding the
    // same finger on to another creature takes nothing.
    scene.phone.touch(Phase::Began, first.position());
    EXPECT_FALSE(first.alive());
    EXPECT_EQ(scene.score(), 10);
    scene.phone.touch(Phase::Moved, second.position());
    EXPECT_TRUE(second.alive());
}

TEST(Collecting, OfTwoCreaturesUnderTheFingerOnlyTheUpperIsTaken) {
    Scene scene;
    // Without physics both stay where they were dropped, one over the other, instead of pushing
    // each other apart.
    scene.phone.engine().physics.pause();
    const Node lower = scene.drop(1);
    const Node upper = scene.drop(2);
    scene.press(upper);
    EXPECT_FALSE(upper.alive());
    EXPECT_TRUE(lower.alive());
}

TEST(Collecting, AComboGrowsCountsForMissionsAndEndsThreeSecondsAfterItsLastCollect) {
    const int caught = missionFor(MissionType::catchCreature, 1);
    const int combo = missionFor(MissionType::comboInRound);
    Scene scene{{.missions = {{caught, {5}}, {combo, {}}}}};
    scene.take(1, 3);
    // The points rise with each collect of the combo, here to 101 in total. The catch mission goes
    // on from its 5 to 8, while the combo mission records the length of 3.
    EXPECT_EQ(scene.score(), 10 + 25 + 66);
    EXPECT_EQ(scene.progress(caught), 8);
    EXPECT_EQ(scene.progress(combo), 3);

    scene.phone.wait(2800ms);
    EXPECT_THAT(scene.phone.numbers("combo"), ElementsAre("3"));
    EXPECT_EQ(scene.timesPlayed(se::unite), 2);
    const Node waiting = scene.phone.find("chara/1_2");
    EXPECT_EQ(waiting.position(), (Point{120, 70}));
    // Each creature after the first adds 0.05 to the waiting one, so three make 0.1 and ten make
    // 0.45.
    EXPECT_NEAR(waiting.xScale(), charaData(1).scaleAt(7) + 0.1, 1e-9);

    // With the 2800 ms before, this completes the three seconds. The waiting creature itself
    // leaves a little later, and the next collect starts again at 10 points.
    scene.phone.wait(200ms);
    EXPECT_FALSE(scene.phone.shows("combo_base"));
    scene.phone.wait(1300ms);
    EXPECT_FALSE(waiting.alive());
    scene.take(1);
    EXPECT_EQ(scene.score(), 101 + 10);
}

TEST(Field, WhatHasBeenSqueezedOutComesBackAtTheMouth) {
    Scene scene;
    for (const SpawnCode code : {1, stoneCode, leafCode}) {
        // Far beyond the left edge. Within three frames each sort of thing has to be back in the
        // area around the mouth.
        const Node lost = scene.drop(code).at(-250, 300);
        scene.phone.step(3);
        EXPECT_TRUE((Rect{100, 100, 120, 30}).contains(lost.position())) << code;
    }
}

TEST(Field, ACreatureSquashedFlatGetsItsWidthBackFirst) {
    Scene scene;
    for (const auto& [flat, next, after] : {std::tuple{Pose{.xScale = 0}, Point{1, 0.2}, Point{1, 0.2}},
                                            {Pose{.yScale = 0}, Point{0.2, 1}, Point{0.2, 1}},
                                            {Pose{.scale = 0}, Point{1, 0}, Point{1, 1}}}) {
        // From a scale of 0.2 just the flattened side changes. If both are 0, the width comes back
        // in the first frame and the height in the second: (0, 0), (1, 0), (1, 1).
        const Node creature = scene.drop(1).set({.scale = 0.2}).set(flat);
        const auto scales = [&] { return Point{creature.xScale(), creature.yScale()}; };
        scene.phone.step();
        EXPECT_EQ(scales(), next);
        scene.phone.step();
        EXPECT_EQ(scales(), after);
    }
}

TEST(BigCreature, TenInARowDropBackAndBurstIntoPointsCreaturesAndSeconds) {
    Scene scene;
    const Node big = scene.growBig(1);
    EXPECT_NEAR(big.xScale(), charaData(1).scaleAt(7) + 0.45, 0.01);
    scene.phone.screenshot("big");
    const auto score = scene.score();
    const int seconds = scene.seconds();
    const auto others = scene.things(1).size() - 1;

    scene.press(big);
    // The burst pays 810 points and two seconds, and five creatures of the same kind take the
    // place of the big one.
    EXPECT_EQ(scene.score() - score, 810);
    EXPECT_EQ(scene.seconds(), seconds + 2);
    scene.phone.wait(200ms);
    EXPECT_EQ(scene.things(1).size(), others + 5);
    scene.phone.screenshot("burst");
}

TEST(BigCreature, ComesBackWithTheFaceOfANewCreatureOfItsKind) {
    // Kind 1 keeps its first picture; kind 3 holds each of its pictures for ten frames.
    for (const auto& [kind, still] : {std::pair{1, true}, {3, false}}) {
        Scene scene;
        const Node big = scene.growBig(kind);
        const std::string first = "/chara/" + std::to_string(kind) + "_1.png";
        EXPECT_THAT(big.picture(), EndsWith(first)) << kind;
        // Long enough for kind 3 to have left its first picture, which it holds for ten frames.
        scene.phone.step(25);
        EXPECT_EQ(big.picture().ends_with(first), still) << kind;
    }
}

TEST(BigCreature, NineInARowOnlyHopAway) {
    Scene scene;
    scene.take(1, 9);
    // One short of the ten that make a big creature. Five seconds outlast the combo, so it has
    // been sent off by the time the sizes are compared.
    scene.phone.wait(5s);
    EXPECT_THAT(scene.things(), Each(Property(&Node::xScale, Lt(0.74))));
}

TEST(Collecting, ACreatureSentOffWhileItSwellsHopsAwayAtTheSizeItHadThen) {
    // The second of a kind swells as it lands, 1.3 times as wide in 70 ms; a creature of another kind lands 50 or
    // 300 ms later.
    std::vector<Point> scalesOnTheWay;
    // The settled case runs first, because the results are read by position below.
    for (const Millis later : {300ms, 50ms}) {
        Scene scene;
        const Node first = scene.drop(1);
        const Node second = scene.drop(1);
        const Node other = scene.drop(2);
        scene.press(first);
        scene.phone.wait(flight);
        scene.press(second);
        scene.phone.wait(later);
        scene.press(other);
        // This completes the flight of the second creature. The other one left later by the chosen
        // delay, so it lands that much after it: 300 ms is well past the swelling of 70 ms, 50 ms
        // is in the middle of it. The wait below adds the same delay, so both runs are measured
        // 400 ms after that landing.
        scene.phone.wait(flight - later);
        const Node waiting = scene.phone.find("chara/1_2");
        // Between the hop's first stretch and its squash.
        scene.phone.wait(later + 400ms);
        ASSERT_TRUE(waiting.alive());
        // Left of the waiting spot at 120, so the hop is under way.
        EXPECT_LT(waiting.x(), 120);
        scalesOnTheWay.push_back({waiting.xScale(), waiting.yScale()});
    }
    const auto [settled, swollen] = std::pair{scalesOnTheWay[0], scalesOnTheWay[1]};
    EXPECT_EQ(settled.x, settled.y);
    EXPECT_EQ(swollen.x, swollen.y);
    // The swelling is cut short before its full 1.3, hence the lower bound of 1.1.
    EXPECT_GT(swollen.x, 1.1 * settled.x);
}

TEST(Mutation, PartnersMakeAThirdKindFromLevelTwoOn) {
    const int mutations = missionFor(MissionType::mutationsInRound);
    // The expected number of mutations is rank - 1: none at level 1, one at level 2.
    for (const int rank : {1, 2}) {
        Scene scene{{.rank = rank, .missions = {{mutations, {}}}}};
        scene.take(3);
        scene.take(2);
        scene.phone.wait(flight + 100ms);
        scene.phone.screenshot("mutation");
        scene.phone.wait(200ms);
        EXPECT_EQ(scene.progress(mutations), rank - 1);
        ASSERT_THAT(scene.things(12), SizeIs(rank - 1));
        if (rank == 1) continue;

        scene.press(scene.things(12).front());
        // Two different kinds do not build on each other's points, so each pays 10. The new
        // creature of kind 12 pays 20.
        EXPECT_EQ(scene.score(), 10 + 10 + 20);
    }
}

TEST(Food, CollectsTheNextKindWhichEvolvesAtLevelThreeOnly) {
    const int picked = missionFor(MissionType::useItemInRound, metalCode);
    for (const auto& [rank, kind, points] : {std::tuple{2, 2, 810}, {3, 27, 1620}}) {
        Scene scene{{.rank = rank, .missions = {{picked, {}}}}};
        for (int i = 0; i < 5; ++i) scene.place(2, {60.0 + 50 * i, 380});
        const Node food = scene.drop(metalCode);
        scene.press(food);
        // The second press on the same food must not count as picking it again.
        scene.press(food);
        EXPECT_EQ(scene.progress(picked), 1);

        // Feeding this one brings in the five placed before, six collects of kind 2 in all. They
        // are worth 1316 points, and the big creature adds 810, or 1620 once it has evolved into
        // kind 27.
        scene.press(scene.place(2, {250, 200}));
        const Node big = scene.awaitDropBack();
        scene.phone.screenshot("evolution");
        EXPECT_FALSE(food.alive());
        EXPECT_EQ(codeOf(big), kind);
        constexpr int collected = 10 + 25 + 116 + 239 + 382 + 544;
        scene.press(big);
        EXPECT_EQ(scene.score(), collected + points);
    }
}

TEST(Food, ThatHasBeenGivenIsNotPickedAgainWhileItFades) {
    const int picked = missionFor(MissionType::useItemInRound, metalCode);
    Scene scene{{.missions = {{picked, {}}}}};
    const Node food = scene.drop(metalCode);
    scene.press(food);
    scene.press(scene.place(2, {250, 200}));
    // The test means something only while the food is still there to be pressed.
    ASSERT_TRUE(food.alive());
    scene.press(food);
    EXPECT_EQ(scene.progress(picked), 1);
    EXPECT_EQ(scene.timesPlayed(se::esaget), 1);
}

TEST(RainbowStone, StaysUntilThereIsAKindToCollect) {
    const int used = missionFor(MissionType::useItemInRound, stoneCode);
    Scene scene{{.missions = {{used, {}}}}};
    const Node stone = scene.drop(stoneCode);
    scene.press(stone);
    EXPECT_TRUE(stone.alive());
    // Pressing the stone counts for the mission even though it finds nothing to collect and stays.
    EXPECT_EQ(scene.progress(used), 1);

    Scene stocked;
    for (int i = 0; i < 3; ++i) stocked.place(12, {100.0 + 60 * i, 380});
    stocked.take(stoneCode);
    stocked.phone.wait(200ms);
    stocked.phone.screenshot("stone");
    // With three creatures of kind 12 on the field the stone is used up together with them.
    EXPECT_THAT(stocked.things(12), IsEmpty());
    EXPECT_THAT(stocked.things(stoneCode), IsEmpty());
    EXPECT_EQ(stocked.score(), 50 + 239 + 1113);
}

TEST(Fireworks, TurnTheCreaturesInReachIntoOrbsAndHaveThemReplaced) {
    const int lit = missionFor(MissionType::useItemInRound, fireworksNo);
    Scene scene{{.missions = {{lit, {}}}}};
    scene.phone.engine().physics.pause();
    // The reach ends between 60 and 61 units: the creature 60 to the left is swept, the one 61 to
    // the right is not. The leaf is only 40 away and stays all the same, as leaves are not
    // affected, while other fireworks are.
    const std::vector swept{scene.place(1, {100, 300}), scene.place(fireworksNo, {160, 350})};
    const std::vector spared{scene.place(1, {221, 300}), scene.place(leafCode, {160, 260})};
    const Node fireworks = scene.place(fireworksNo, {160, 300});
    scene.press(fireworks);
    // Once lit, a second press must neither sound nor count.
    scene.press(fireworks);
    scene.phone.wait(250ms);
    scene.phone.screenshot("fireworks");
    EXPECT_THAT(scene.phone.findAll("feverpower"), SizeIs(3));

    scene.phone.wait(1s);
    EXPECT_THAT(swept, Each(Property(&Node::alive, false)));
    EXPECT_THAT(spared, Each(Property(&Node::alive, true)));
    // Five things were placed and five are there again, so what was swept has been replaced.
    // Sweeping pays no points.
    EXPECT_THAT(scene.things(), SizeIs(5));
    EXPECT_EQ(scene.timesPlayed(se::tap), 1);
    EXPECT_EQ(scene.progress(lit), 1);
    EXPECT_EQ(scene.score(), 0);
}

} // namespace
} // namespace pebpeb::test
