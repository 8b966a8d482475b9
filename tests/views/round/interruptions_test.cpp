/*
 * Tests what may interrupt a running round: the pause menu and the tips that explain the game the
 * first time a situation comes up. While either is open, clock and pile must stand still, and
 * closing it must set them going again. The later tests lay one interruption over another, a tip
 * over the menu or over the fever's cut-in, and check that neither leaves the round stopped or
 * costs the player anything. A tip has to be read and closed with readTip before the round goes
 * on.
 */
#include "scene.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

using namespace testing;

bool showsTip(const Scene& scene, int number) {
    return scene.phone.shows(fmt::format("help/{}", number));
}

// Waits for a tip, checks its words in the current language and closes it. Numbers start at 1
// while the array starts at 0, so tip 9 takes entry 8, the mutation text; a number outside 1 to 9
// throws.
void readTip(Scene& scene, int number) {
    constexpr std::array texts{Text::CollectTip,      Text::ComboTip,     Text::FeverTip,
                               Text::RainbowStoneTip, Text::FireworksTip, Text::GrowthTip,
                               Text::FoodTip,         Text::EvolutionTip, Text::MutationTip};
    scene.phone.waitUntil([&] { return showsTip(scene, number); }, 5s);
    EXPECT_TRUE(scene.phone.showsText(scene.phone.game().text(texts.at(number - 1)))) << number;
    scene.phone.wait(200ms);
    // The language is part of the name, so that the second pass of a test over languages does not
    // overwrite the pictures of the first.
    scene.phone.screenshot(fmt::format("tip{}_{}", number, scene.phone.game().LangMasterMaster));
    scene.phone.tap("ok");
    scene.phone.wait(400ms);
}

TEST(PauseMenu, HoldsTheClockThePileAndTheComboUntilItIsClosed) {
    Scene scene;
    scene.take(1, 2);
    const Node falling = scene.drop(2);
    scene.phone.tap("button_pose");
    // Read only once the menu is open, as the creature goes on falling until then.
    const Point place = falling.position();
    const int seconds = scene.seconds();
    scene.phone.wait(5s);
    scene.phone.screenshot("pause");
    EXPECT_EQ(falling.position(), place);
    EXPECT_EQ(scene.seconds(), seconds);
    EXPECT_TRUE(scene.phone.shows("combo_base"));

    scene.phone.tap("button_exit");
    scene.phone.screenshot("pause_exit");
    scene.phone.tap("batsu");
    scene.phone.wait(1s);
    EXPECT_NE(falling.position(), place);
    EXPECT_LT(scene.seconds(), seconds);
}

TEST(PauseMenu, ItsSwitchesActAtOnceAndAreRemembered) {
    Scene scene;
    Phone& phone = scene.phone;
    phone.tap("button_pose");
    phone.tap("button_se_on");
    // The tap's own sound is the last one played, and it must already come out at the new volume.
    EXPECT_EQ(phone.audio.played.back().volume, 0);
    phone.tap("button_se_off");
    EXPECT_EQ(phone.documents.files["seVol"], "1");
    phone.tap("button_bgm_on");
    EXPECT_EQ(phone.documents.files["bgmVol"], "0");
    EXPECT_THAT(phone.audio.music(), Each(Pair(_, 0)));
    EXPECT_TRUE(phone.shows("button_bgm_off"));
}

TEST(PlayTips, EachComesWithItsSituation) {
    for (const char* language : {"ja", "zh-Hant"}) {
        Scene scene{{.rank = 3, .tips = true, .language = language}};
        readTip(scene, 1);
        scene.take(stoneCode);
        scene.phone.wait(300ms);
        scene.take(stoneCode);
        readTip(scene, 4);
        // The tip's cover took the lift of that press.
        scene.phone.tapAt({300, 100});
        scene.take(fireworksNo);
        readTip(scene, 5);
        scene.phone.wait(6s);

        // A 3 followed by a 2 is a pair that mutates, which calls for tip 9.
        scene.take(3);
        scene.take(2);
        readTip(scene, 9);
        scene.take(metalCode);
        readTip(scene, 7);
        scene.phone.tapAt({300, 100});
        // Lays five of kind 2 side by side, at x from 60 to 260, for the press that follows to
        // meet. That one press leads to two tips, 2 and then 8.
        for (int i = 0; i < 5; ++i) scene.place(2, {60.0 + 50 * i, 300});
        scene.take(2);
        readTip(scene, 2);
        readTip(scene, 8);
        scene.growBig(1);
        readTip(scene, 6);
        scene.chargeFever();
        readTip(scene, 3);
    }
}

TEST(PlayTips, ATipHoldsTheClockAndNoneComesOnceTheTimeIsUp) {
    Scene scene{{.tips = true}};
    scene.phone.wait(5s);
    // The first tip opens before a second has gone, so after five seconds the clock still shows
    // its full 30.
    EXPECT_EQ(scene.seconds(), 30);
    readTip(scene, 1);
    scene.drop(fireworksNo);
    scene.phone.waitUntil([&] { return scene.curtainLanded; });
    // The single tap sound is the one that closed tip 1. The fireworks go off in the bonus chain,
    // where tip 5 would otherwise have asked for another.
    EXPECT_EQ(scene.timesPlayed(se::tap), 1);
    EXPECT_FALSE(tipWasShown(scene.phone.game(), 5));
}

TEST(PlayTips, ATipOverThePauseMenuClosesItToo) {
    Scene scene{{.rank = 2, .tips = true}};
    readTip(scene, 1);
    scene.take(3);
    scene.take(2);
    // Tapped before the tip for the pair has come up, so that the tip finds the menu already open.
    scene.phone.tap("button_pose");
    readTip(scene, 9);
    EXPECT_FALSE(scene.phone.shows("button_exit"));
    EXPECT_FALSE(scene.phone.engine().physics.paused());
}

TEST(PlayTips, ATipOverTheCutInNeitherCostsTheFeverNorLetsItRun) {
    Scene scene{{.rank = 2, .tips = true}};
    // Marks tips 3 and 5 as read beforehand. The fireworks that charge the gauge and the full
    // gauge itself would otherwise bring them up and block the steps below.
    for (const char* seen : {"navi3", "navi5"}) scene.phone.documents.files[seen] = "true";
    readTip(scene, 1);
    scene.chargeFever();
    scene.take(3);
    scene.take(2);
    scene.tapFeverButton();
    // Longer than the ten seconds of a fever, so one that ran on under the tip would be over by
    // now.
    scene.phone.wait(15s);
    EXPECT_TRUE(scene.phone.engine().physics.paused());
    readTip(scene, 9);
    scene.phone.wait(9s);
    EXPECT_TRUE(scene.inFever());
}

} // namespace
} // namespace pebpeb::test
