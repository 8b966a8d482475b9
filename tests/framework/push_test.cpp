/*
 * Drives two on-screen buttons through simulated touches and checks when their actions run and at
 * which scale they come to rest. The fixture puts both into one group, and each action appends its
 * letter to a shared string, so the string shows which actions ran and in what order.
 */
#include "framework/motion.h"
#include "framework/push.h"
#include "support/phone.h"

#include <gtest/gtest.h>

namespace pebpeb::test {
namespace {

class Buttons : public testing::Test {
protected:
    Node add(Point at, char name) {
        return addButton(phone.game(), layer, "image/ui/ok.png", at, [this, name] { ran += name; });
    }

    Phone phone;
    Node layer = phone.engine().root().addGroup();
    // Members are initialised in this order: the buttons need the phone and the layer, and their
    // actions write to this string.
    std::string ran;
    Node a = add({80, 100}, 'a');
    Node b = add({240, 100}, 'b');
};

TEST_F(Buttons, ActAfterTheBounceAndOneAtATime) {
    phone.tapAt(a.position());
    phone.tapAt(a.position());
    phone.touch(Phase::Began, b.position());
    EXPECT_EQ(b.xScale(), 0.5);
    phone.touch(Phase::Ended, b.position());
    EXPECT_EQ(ran, "");
    phone.step();
    EXPECT_EQ(ran, "a");
    EXPECT_EQ(a.xScale(), 0.5);

    phone.tapAt(b.position());
    phone.wait(200ms);
    phone.tap(b);
    EXPECT_EQ(ran, "ab");
}

TEST_F(Buttons, AreFreedAtOnceWhenTheTappedOneGoesAndInTimeWhenItsBounceIsCancelled) {
    phone.tapAt(a.position());
    a.remove();
    phone.tap(b);
    EXPECT_EQ(ran, "b");

    phone.tapAt(b.position());
    phone.engine().cancelAllTransitions();
    phone.wait(400ms);
    phone.tap(b);
    EXPECT_EQ(ran, "bb");
}

TEST_F(Buttons, APressHaltsAPulseAndATapEndsItAtTheRestScale) {
    const Swing pulse = repeatMotionB(a, 300ms, {.scale = 0.4});
    phone.wait(200ms);
    phone.touch(Phase::Began, a.position());
    phone.wait(500ms);
    EXPECT_DOUBLE_EQ(a.xScale(), 0.55);
    // Let go away from the button, the press runs no action, and the pulse, still flagged as
    // running, carries the scale below its rest value of 0.5 again.
    phone.touch(Phase::Ended, {300, 400});
    EXPECT_LT(a.xScale(), 0.5);
    EXPECT_TRUE(pulse.transFlag());

    phone.tap(a);
    EXPECT_EQ(ran, "a");
    EXPECT_EQ(a.xScale(), 0.5);
    EXPECT_FALSE(pulse.transFlag());
}

TEST_F(Buttons, ShrinkBackWhenAListTakesTheTouchOver) {
    layer.onTouch([this](const Touch&) {
        layer.takeFocus();
        return true;
    });
    phone.drag(a.position(), {80, 300});
    EXPECT_EQ(a.xScale(), 0.5);
    phone.tap(a);
    EXPECT_EQ(ran, "a");
    EXPECT_EQ(a.xScale(), 0.5);
}

} // namespace
} // namespace pebpeb::test
