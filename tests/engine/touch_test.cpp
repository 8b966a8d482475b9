/*
 * Sends touches through the engine and checks which listeners hear them and in what order.
 * Listeners append their name to one shared string, and touch() posts a step of the finger, runs a
 * frame to deliver it, then takes the string and leaves it empty for the next step. A listener
 * that returns true consumes the touch, and the screen's listener comes last.
 */
#include "engine/engine_fixture.h"

#include <utility>

namespace pebpeb {
namespace {

class TouchTest : public EngineFixture {
protected:
    TouchTest() {
        engine.listeners.touch = [this](const Touch&) { heard += "screen "; };
    }

    Node listening(Node node, const std::string& name, bool consumes = false) {
        // The name and the answer are captured by copy, since the listener runs long after this
        // call has returned.
        return node.onTouch([=, this](const Touch&) {
            heard += name + " ";
            return consumes;
        });
    }

    Node square(Node group) { return group.addRect({0, 0, 100, 100}, {}); }

    /// Who heard of this step of the finger.
    std::string touch(Phase phase, Point at) {
        engine.post(Touch{phase, at});
        run(1);
        return std::exchange(heard, {});
    }

    std::string press(Point at) {
        const std::string hearers = touch(Phase::Began, at);
        // Ends the touch so that the next press starts afresh. What is heard of the cancelling is
        // thrown away.
        touch(Phase::Cancelled, at);
        return hearers;
    }

    std::string heard;
};

TEST_F(TouchTest, GoesFromTheTopDownThroughEachGroupOnceUntilConsumed) {
    const Node low = listening(square(root), "low");
    const Node group = listening(root.addGroup(), "group");
    listening(square(group), "under");
    listening(square(group), "over");
    // Both squares of the group are hit, but the group hears the touch once, right after the
    // topmost of them.
    EXPECT_EQ(press({50, 50}), "over group under low screen ");
    EXPECT_EQ(press({150, 50}), "screen ");

    // Setting a listener again replaces the old one. Now in front and consuming, the node keeps
    // the touch from the group and from the screen.
    listening(low.toFront(), "low", true);
    EXPECT_EQ(press({50, 50}), "low ");
}

TEST_F(TouchTest, ReachesOnlyWhatIsThereToBeTouched) {
    listening(square(root), "hidden").setVisible(false);
    listening(square(root.addGroup().set({.alpha = 0})), "faded");
    listening(square(root), "flat").scaled(0);
    listening(square(root), "unfilled").setColor({.alpha = 0});
    // An alpha of 1 is enough to be touched, where 0 in the line above is not.
    listening(square(root), "faint").setColor({.alpha = 1});
    listening(square(root.addGroup().clipTo({0, 0, 20, 100})), "clipped");
    listening(root.addPicture("a"), "turned").set({.x = 200, .y = 200, .scale = 2, .rotation = 90});

    EXPECT_EQ(press({50, 50}), "faint screen ");
    EXPECT_EQ(press({10, 50}), "clipped faint screen ");
    // The 40 by 20 picture is doubled to 80 by 40 and then turned, so it spans 180 to 220 across
    // and 160 to 240 down. That takes in (200, 235) but not (235, 200).
    EXPECT_EQ(press({200, 235}), "turned screen ");
    EXPECT_EQ(press({235, 200}), "screen ");
}

TEST_F(TouchTest, TheFocusHoldsUntilTheFingerLiftsOrTheNodeGoes) {
    const Node button = listening(square(root), "button", true);
    touch(Phase::Began, {50, 50});
    button.takeFocus();
    // The finger is far outside the button, which hears the move through its focus alone and
    // consumes it.
    EXPECT_EQ(touch(Phase::Moved, {300, 300}), "button ");
    // The lift was lost: the button hears its touch cancelled, and the new one is not its own.
    EXPECT_EQ(touch(Phase::Began, {300, 300}), "button screen ");

    button.takeFocus();
    button.remove();
    // With its focus gone, the touch goes on to the screen. After the lift no touch is left, so a
    // further move is heard by nobody.
    EXPECT_EQ(touch(Phase::Ended, {50, 50}), "screen ");
    EXPECT_EQ(touch(Phase::Moved, {50, 50}), "");
}

TEST_F(TouchTest, ATapFollowsOnlyATouchThatHardlyMoved) {
    const struct {
        // The farthest the finger gets from where it began. It returns to its start before the
        // end, so a stray of 30 must be remembered to rule out the tap.
        double strayed;
        Phase end;
        int taps;
    } cases[] = {{3, Phase::Ended, 1}, {30, Phase::Ended, 0}, {0, Phase::Cancelled, 0}};

    int counted = 0;
    square(root).onTap([&](const Tap&) { return ++counted > 0; });
    for (const auto& [strayed, end, taps] : cases) {
        touch(Phase::Began, {50, 50});
        touch(Phase::Moved, {50 + strayed, 50});
        touch(end, {50, 50});
        EXPECT_EQ(std::exchange(counted, 0), taps) << strayed;
    }
}

TEST_F(TouchTest, ListenersMayRemoveThemselvesAndWhatLiesBelow) {
    // The text is long enough to live outside the string object. A listener destroyed while it
    // still runs would therefore read freed memory when it appends its captured copy.
    const std::string words(100, 'x');
    listening(square(root), "below");
    const Node top = square(root);
    top.onTouch([=, this](const Touch&) {
        top.onTouch({});
        root.removeChildren();
        heard += words;
        return false;
    });
    engine.listeners.touch = [=, this](const Touch&) {
        engine.listeners.touch = {};
        heard += words;
    };
    EXPECT_EQ(press({50, 50}), words + words);
}

} // namespace
} // namespace pebpeb
