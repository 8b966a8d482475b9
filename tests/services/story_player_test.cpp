/*
 * Plays short stories over the title view and checks their typing, motions, fading and touches
 * frame by frame. A tap on the scene moves the story along, and the tap after the last entry ends
 * it. A view asked for in the meantime is held back until then, which is why the tests set one
 * early and look for it only after the last tap.
 */
#include "services/story_player.h"
#include "support/phone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace pebpeb::test {
namespace {

constexpr Point onTheCover{160, 200};

TEST(StoryPlayer, TypesEachEntryWaitsForItsMotionAndThenGivesTheGameBack) {
    using Entry = StoryEntry;
    Phone phone;
    phone.openTitle();
    // No image is called nobody, so its move of 9 seconds must not hold up the first entry. In the
    // second entry the jump and the move act on the guide together, one changing y and the other
    // x.
    makeADV(phone.game(), {{.text = "こんにちは",
                            .newimg = {{"navi/t_1", "guide", {.x = 380, .y = 150}}, {"chara/2_1", "red", {.x = 90}}},
                            .transition = {{"nobody", Entry::Move{9s}}},
                            .pos = {"guide", "nobody"}},
                           {.del = {"red"},
                            .color = {{"guide", {255, 0, 0}}},
                            .transition = {{"guide", Entry::Jump{}}, {"guide", Entry::Move{1s, {.x = 100}}}}}});

    phone.waitUntil([&] { return phone.showsText("こん"); }, 1s);
    phone.tapAt(onTheCover);
    // The first tap does not turn the page: four of the five characters stand there just after it.
    // The page turns with the tap that follows two frames later.
    EXPECT_EQ(phone.findText("こん").text(), "こんにち");
    phone.step(2);
    phone.tapAt(onTheCover);
    EXPECT_FALSE(phone.showsText("こ") || phone.shows("chara/2_1"));

    const Node guide = phone.find("navi/t_1");
    phone.step(3);
    // The jump has lifted the guide from 150 to 100 by now. The tap that follows falls within the
    // motion and must not end the story, since the guide is still read after the wait.
    EXPECT_EQ(guide.y(), 100);
    phone.tapAt(onTheCover);
    phone.putAway(10s);
    phone.game().gm.setView(ViewId::mode_logo);
    phone.wait(2s);
    EXPECT_EQ(guide.position(), (Point{100, 150}));
    EXPECT_EQ(guide.color(), (Color{255, 0, 0}));
    EXPECT_EQ(phone.view(), ViewId::mode_title);

    phone.tapAt(onTheCover);
    phone.wait(1s);
    EXPECT_FALSE(guide);
    EXPECT_EQ(phone.view(), ViewId::mode_logo);
}

TEST(StoryPlayer, LeavesTheLastLineToFadeWithTheScene) {
    Phone phone;
    phone.openTitle();
    makeADV(phone.game(), {{.text = "あ"}});
    phone.waitUntil([&] { return phone.showsText("あ"); }, 5s);
    phone.step();
    const Node line = phone.findText("あ");
    const Node scene = line.parent();
    phone.tapAt(onTheCover);
    // How much of the line shows in each frame until the scene has gone; -1 once it has been taken away.
    std::vector<double> shown;
    // The limit of 100 ends the loop even if the scene never goes. Alpha is multiplied by the
    // scene's because a node fades with its parent, and the -1 makes the last check fail if the
    // line is taken away before the scene.
    while (scene.alive() && shown.size() < 100) {
        shown.push_back(line.alive() && line.visible() ? line.alpha() * scene.alpha() : -1);
        phone.step();
    }
    ASSERT_EQ(shown.size(), 15U) << "half a second";
    EXPECT_EQ(shown.front(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater{}));
    EXPECT_GT(shown.back(), 0);
}

TEST(StoryPlayer, KeepsTheViewsStillWhenTheAppComesBackUnderIt) {
    Phone phone;
    phone.openTitle();
    makeADV(phone.game(), {{.text = "あ"}});
    phone.waitUntil([&] { return phone.showsText("あ"); }, 5s);
    // This request has to survive the suspend and resume: no fade may start in the 30 frames after
    // them, and the view changes only once the story has been tapped away.
    phone.game().gm.setView(ViewId::mode_logo);
    phone.send(SystemEvent::Suspend);
    phone.send(SystemEvent::Resume);
    for (int frame = 0; frame < 30; ++frame) {
        phone.step();
        ASSERT_FALSE(phone.game().gm.fading()) << "frame " << frame;
    }
    EXPECT_TRUE(phone.network.idle());
    EXPECT_EQ(phone.view(), ViewId::mode_title);

    phone.tapAt(onTheCover);
    phone.wait(2s);
    EXPECT_EQ(phone.view(), ViewId::mode_logo);
}

TEST(StoryPlayer, LaysItsSceneOutInTheScreensUnitsAndTakesOnlyTheTouchesOnIt) {
    Phone phone;
    phone.openTitle();
    makeADV(phone.game(), {{.text = "あ", .newimg = {{"navi/t_1", "guide", {.x = 200, .y = 145}}}}});
    phone.waitUntil([&] { return phone.showsText("あ"); }, 5s);
    phone.screenshot("story");
    EXPECT_EQ(phone.find("navi/t_1").boundsOnScreen().centre(), (Point{200, 145}));
    EXPECT_EQ(phone.findText("あ").boundsOnScreen().centre().y, 280);

    // This tap lands below the scene and asks the title for the home view, which then waits for
    // the next tap to end the story.
    phone.tapAt({160, 400});
    phone.tapAt(onTheCover);
    phone.wait(2s);
    EXPECT_EQ(phone.view(), ViewId::mode_home) << "below the scene the view takes the tap";
}

} // namespace
} // namespace pebpeb::test
