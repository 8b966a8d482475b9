/*
 * Tests how a fever begins, runs and ends, and what happens to a round once its clock stands at 0.
 * Each test drives a whole round through a Scene: it drops chosen things, presses them, lets
 * engine time pass frame by frame, then reads pictures, sounds, score and seconds. The fever tests
 * first fill the gauge and then tap its button, which plays a cut-in before the fever itself runs.
 * The chain tests let the clock run out and follow the round until the curtain has landed.
 */
#include "scene.h"

#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

using namespace testing;

void awaitTimeUp(Scene& scene) {
    scene.phone.waitUntil([&] { return scene.phone.shows("ui/timeup"); });
}

TEST(Fever, TheGaugeFillsAtItsLastOrbAndNoSooner) {
    Scene scene{{.customs = {.equip = {{29, 10}}, .equipset = {29}}}};
    // Each collect but the first of a chain sends one orb.
    scene.take(1, 25);
    // The gauge holds 25 here, and 25 collects in one chain send 24 orbs. Two seconds pass before
    // the tap, so that orbs still under way cannot be the reason why it does nothing.
    scene.phone.wait(2s);
    scene.tapFeverButton();
    EXPECT_EQ(scene.timesPlayed(se::fever), 0);

    // This collect has to continue the same chain, for the first collect of a new one would send
    // no orb and leave the gauge at 24.
    scene.take(1);
    scene.phone.wait(2s);
    EXPECT_EQ(scene.timesPlayed(se::fevermax), 1);
    scene.phone.screenshot("gauge_full");
    scene.tapFeverButton();
    EXPECT_EQ(scene.timesPlayed(se::fever), 1);
}

// Checks three stretches in turn: the cut-in, in which clock and presses do nothing, the ten
// seconds of fever, and the return of the ordinary music.
TEST(Fever, StopsTheRoundForItsCutInAndThenDoublesComboStepsForTenSeconds) {
    Scene scene{{.rank = 2}};
    scene.chargeFever();
    scene.tapFeverButton();
    const int seconds = scene.seconds();
    scene.phone.wait(1s);
    scene.phone.screenshot("cut_in");
    // This press falls into the cut-in and must earn nothing. The exact score further down would
    // give it away.
    scene.press(scene.things().front());
    scene.phone.waitUntil([&] { return scene.inFever(); }, 1s);
    EXPECT_EQ(scene.seconds(), seconds);
    EXPECT_EQ(scene.phone.game().bgm.filename(), music::fever);

    const Time began = scene.phone.engine().now();
    scene.take(1, 2);
    // The first collect pays 10, and the second pays the 66 that a chain without fever reaches
    // only at its third. The sum also shows that neither charging the gauge nor the press in the
    // cut-in scored.
    EXPECT_EQ(scene.score(), 10 + 66);
    scene.phone.waitUntil([&] { return !scene.inFever(); });
    EXPECT_EQ(scene.phone.engine().now() - began, 10s);
    EXPECT_EQ(scene.phone.game().bgm.filename(), music::stage);
    EXPECT_FALSE(scene.phone.shows("effect_fever"));
}

TEST(Fever, ACutInDuringAFeverBringsItsMusicInAgain) {
    Scene scene{{.rank = 2, .customs = {.equip = {{29, 10}}, .equipset = {29}}}};
    const auto feverVolume = [&] { return scene.phone.audio.music().at(std::string{music::fever}); };
    scene.chargeFever();
    scene.tapFeverButton();
    scene.phone.waitUntil([&] { return scene.inFever(); });

    // Fireworks among 25 creatures send the 25 orbs of a full gauge at once.
    scene.phone.engine().physics.pause();
    // Steps of 20 around (160, 300) give x from 120 to 200 and y from 260 to 340, so the farthest
    // creature is about 57 from the fireworks in the middle.
    for (int row = -2; row <= 2; ++row) {
        for (int column = -2; column <= 2; ++column) scene.place(1, {160.0 + 20 * column, 300.0 + 20 * row});
    }
    scene.press(scene.place(fireworksNo, {160, 300}));
    scene.phone.wait(2s);
    // The second tap only means something while the first fever still runs, so the test stops here
    // if it is over.
    ASSERT_TRUE(scene.inFever());
    ASSERT_EQ(feverVolume(), 0.8);

    std::vector<double> volumes;
    // The volume is noted in each frame because it may be 0 only briefly. A look after the three
    // steps would find it back at 0.8.
    scene.phone.engine().root().addGroup().everyFrame([&] { volumes.push_back(feverVolume()); });
    scene.tapFeverButton();
    scene.phone.step(3);
    EXPECT_EQ(scene.timesPlayed(se::fever), 2);
    EXPECT_THAT(volumes, Contains(0));
    EXPECT_EQ(volumes.back(), 0.8);
    EXPECT_EQ(scene.timesPlayed(music::fever), 1) << "it goes on where it was";
}

TEST(Fever, APauseMenuThatOpensOverTheCutInGoesWithIt) {
    Scene scene{{.rank = 2}};
    scene.chargeFever();
    // The pause button acts 140 ms after its tap, so the fever button tapped right behind it
    // starts the cut-in first, and the menu opens on top of it.
    scene.phone.tapAt(scene.phone.find("button_pose").position());
    scene.tapFeverButton();
    scene.phone.wait(1s);
    ASSERT_TRUE(scene.phone.shows("button_exit"));

    scene.phone.waitUntil([&] { return scene.inFever(); }, 2s);
    scene.phone.step();
    EXPECT_FALSE(scene.phone.shows("button_exit"));
    EXPECT_FALSE(scene.phone.engine().physics.paused());
    const int seconds = scene.seconds();
    scene.phone.wait(2s);
    EXPECT_LT(scene.seconds(), seconds);
}

// Starts the fever with 2 seconds left. Eight seconds after the tap the clock is at 0 but the ten
// seconds of fever are not used up, so a collect still pays its 10 and the time-up waits for the
// fever to end.
TEST(Fever, OutlastsTheClock) {
    Scene scene;
    scene.chargeFever();
    scene.phone.waitUntil([&] { return scene.seconds() == 2; });
    scene.tapFeverButton();
    scene.phone.wait(8s);
    EXPECT_EQ(scene.seconds(), 0);
    scene.take(1);
    EXPECT_EQ(scene.score(), 10);

    awaitTimeUp(scene);
    EXPECT_FALSE(scene.inFever());
}

TEST(BonusChain, WithNothingOfValueTheCurtainFallsAtOnceAndNoPressCounts) {
    Scene scene;
    // A single small creature earns no bonus, which leaves the chain nothing to use up.
    const Node creature = scene.drop(1);
    scene.phone.waitUntil([&] { return scene.seconds() == 10; });
    scene.phone.screenshot("warning");
    EXPECT_TRUE(scene.phone.shows("effect_timeup"));
    awaitTimeUp(scene);
    EXPECT_FALSE(scene.phone.shows("effect_timeup"));
    EXPECT_EQ(scene.timesPlayed(se::stone), 10);
    // The score of 0 at the end shows that this press, made after the time-up, collected nothing.
    scene.press(creature);
    scene.phone.tap("button_pose");
    EXPECT_FALSE(scene.phone.shows("button_exit"));

    scene.phone.waitUntil([&] { return scene.curtainLanded; }, 4200ms);
    EXPECT_FALSE(scene.phone.shows("bonus"));
    EXPECT_EQ(scene.score(), 0);
}

TEST(BonusChain, ABurstInTheFrameInWhichTheTimeRanOutPutsNoSecondsBack) {
    Scene scene;
    const Node big = scene.growBig(1);
    scene.phone.waitUntil([&] { return scene.seconds() == 0; }, 60s);
    // The wait ends in the very frame that first shows 0, so the burst meets a clock that has run
    // out while the round has not yet moved on.
    scene.phone.tapAt(big.position());
    ASSERT_FALSE(big.alive());
    // Counted after the burst: a clock set going again would sound its warnings once more, even if
    // the seconds were back at 0 by the next look.
    const int warnings = scene.timesPlayed(se::stone);
    for (int second = 0; second < 3; ++second) {
        scene.phone.wait(1s);
        EXPECT_EQ(scene.seconds(), 0);
    }
    EXPECT_EQ(scene.timesPlayed(se::stone), warnings);
    EXPECT_TRUE(scene.phone.shows("ui/timeup"));
}

TEST(BonusChain, APauseThatBouncesPastTheTimeUpNeitherOpensOverItNorSetsTheSecondsGoing) {
    const auto awaitLastSecond = [](Scene& scene) { scene.phone.waitUntil([&] { return scene.seconds() == 1; }); };
    int lastSecond = 0;
    {
        Scene scene;
        awaitLastSecond(scene);
        // Measures how many frames the clock shows 1. The rounds below use the figure to place
        // their tap a chosen number of frames before the 0.
        for (; scene.seconds() == 1; ++lastSecond) scene.phone.step();
    }
    // The button acts 140 ms after the tap: before the clock's 0, in the frame after it, or once the chain has begun.
    std::set<bool> opened;
    for (int early = 1; early <= 8; ++early) {
        SCOPED_TRACE(early);
        Scene scene;
        awaitLastSecond(scene);
        scene.phone.step(lastSecond - early);
        scene.phone.tapAt(scene.phone.find("button_pose").position());
        scene.phone.wait(2s);
        opened.insert(scene.phone.shows("button_exit"));
        // An open menu must have caught the clock at 1 and hold it there; once closed, the round
        // runs on into its time-up as usual.
        if (scene.phone.shows("button_exit")) {
            EXPECT_EQ(scene.seconds(), 1);
            EXPECT_FALSE(scene.phone.shows("ui/timeup"));
            scene.phone.tap("batsu");
            awaitTimeUp(scene);
            scene.phone.step(2);
        } else {
            EXPECT_TRUE(scene.phone.shows("ui/timeup"));
            EXPECT_FALSE(scene.phone.engine().physics.paused());
        }
        EXPECT_FALSE(scene.secondsRun());
    }
    EXPECT_THAT(opened, ElementsAre(false, true)) << "both sides of the time-up";
}

TEST(BonusChain, FireworksEarnTheirBonusUnlessAnotherBurstTookThem) {
    Scene scene;
    scene.phone.engine().physics.pause();
    // The first two lie 50 apart, so whichever bursts first takes the other along without a bonus.
    // The third is 150 away and bursts by itself, which makes two bonuses of 500.
    for (const double x : {60, 110, 260}) scene.place(fireworksNo, {x, 380});
    scene.phone.waitUntil([&] { return scene.curtainLanded; });
    EXPECT_EQ(scene.score(), 2 * 500);
    EXPECT_TRUE(scene.phone.shows("bonus"));
}

TEST(BonusChain, UsesUpBigCreaturesAFullGaugeFoodAndStones) {
    Scene scene{{.rank = 3}};
    scene.chargeFever();
    // A braced list is evaluated from left to right, so the big creature is grown before the leaf,
    // the meat and the stone drop in.
    const std::vector prizes{scene.growBig(1), scene.drop(leafCode), scene.drop(meatCode), scene.drop(stoneCode)};
    awaitTimeUp(scene);
    scene.phone.wait(1s);
    scene.phone.screenshot("time_up");
    // Nobody taps the fever button in this test; the chain itself has to spend the full gauge.
    scene.phone.waitUntil([&] { return scene.inFever(); });
    scene.phone.wait(3s);
    scene.phone.screenshot("bonus_chain");

    scene.phone.waitUntil([&] { return scene.curtainLanded; }, 120s);
    scene.phone.screenshot("curtain");
    EXPECT_THAT(prizes, Each(Property(&Node::alive, false)));
    EXPECT_GE(scene.timesPlayed(se::get), 10 + 30);
    EXPECT_EQ(scene.seconds(), 0);
}

} // namespace
} // namespace pebpeb::test
