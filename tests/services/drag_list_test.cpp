/*
 * Drives a scrolling list with finger touches and checks where the list, its bar and a button on
 * it come to rest. Each case builds its rows afresh through make, sends touches through the phone
 * and waits, so that a glide has run out before the position is read. The glide tests use rows
 * 2000 high, which keeps them clear of the lower limit.
 */
#include "framework/display.h"
#include "framework/push.h"
#include "services/drag_list.h"
#include "support/phone.h"

#include <gtest/gtest.h>

namespace pebpeb::test {
namespace {

/// A list that shows from y 70 to 430, with a button near its top.
class DragListTest : public testing::Test {
protected:
    DragListTest() { phone.openTitle(); }

    // May be called repeatedly in one test, since it empties the layer first. It leaves taps as it
    // was, so a test that counts over several cases resets it.
    void make(double height, std::optional<Glide> glide, PressFeedback feedback = PressFeedback::Yes) {
        allDelete(layer);
        const Node touchGroup = layer.addGroup();
        const Node rows = layer.addGroup();
        bar = layer.addRect({310, 0, 5, 40}, {});
        rows.addRect({120, 0, 200, height}, {});
        button = Push(
            phone.game(), setImage(rows, "image/ui/ok.png").at(200, 200).scaled(0.5), [this] { ++taps; }, feedback);
        list = layer.addGroup().own<DragList>(
            touchGroup, rows,
            DragListOptions{
                .area = {120, 0, 200, 480}, .top = 70, .bottom = 430, .glide = glide, .bar = {bar, 95, 395}});
    }

    Phone phone;
    // Members are initialised in the order they are declared, so phone has to stand above this
    // line, which reads it.
    Node layer = phone.game().gm.back_ui;
    Node bar;
    Node button;
    std::shared_ptr<DragList> list;
    int taps = 0;
};

// Rows 660 high can travel 300, from 70 to 430 - 660 = -230, and the bar has the same 300 between
// 95 and 395. A drag of 150 gives 70 - 150 = -80 and 95 + 150 = 245. The starting point decides
// whether a drag counts, not where it ends.
TEST_F(DragListTest, FollowsTheFingerWithinItsLimits) {
    const struct {
        const char* what;
        double height;
        Point from, to;
        double y, barY;
    } cases[] = {
        {"half way", 660, {200, 400}, {200, 250}, -80, 245},
        {"past the end", 660, {200, 470}, {200, 10}, -230, 395},
        {"past the start", 660, {200, 100}, {200, 200}, 70, 95},
        {"out of the area", 660, {200, 400}, {10, 250}, -80, 245},
        {"into the area", 660, {10, 400}, {200, 250}, 70, 95},
        {"a list that just fits", 360, {200, 400}, {200, 250}, 70, 95},
    };
    for (const auto& [what, height, from, to, y, barY] : cases) {
        make(height, std::nullopt);
        phone.drag(from, to);
        phone.wait(1s);
        EXPECT_EQ(list->y(), y) << what;
        EXPECT_EQ(bar.y(), barY) << what;
    }
}

TEST_F(DragListTest, ADragThatBeginsOnAButtonScrollsOnlyIfTheButtonDoesNotSwellAndNeverTaps) {
    const struct {
        PressFeedback feedback;
        double swollen, y;
    } cases[] = {
        {PressFeedback::Yes, 0.55, 70},
        {PressFeedback::No, 0.5, -30},
    };
    for (const auto& [feedback, swollen, y] : cases) {
        make(660, std::nullopt, feedback);
        taps = 0;
        // The button is at 200 in rows that start at 70, hence 270. Eight moves of 12.5 then lift
        // the finger by 100, and 70 - 100 = -30.
        phone.touch(Phase::Began, {200, 270});
        for (int step = 1; step <= 8; ++step) phone.touch(Phase::Moved, {200, 270 - 12.5 * step});
        EXPECT_EQ(button.xScale(), swollen);
        phone.touch(Phase::Ended, {200, 170});
        phone.wait(1s);
        EXPECT_EQ(list->y(), y);
        EXPECT_EQ(taps, 0);
        EXPECT_EQ(button.xScale(), 0.5);

        // A finger is never quite still.
        const Point on = button.boundsOnScreen().centre();
        phone.drag(on, {on.x + 1, on.y - 2}, 1);
        phone.wait(1s);
        EXPECT_EQ(taps, 1);
    }
}

TEST_F(DragListTest, GlidesOnAfterAThrowUntilItIsSlowOrCaught) {
    make(2000, Glide{});
    phone.drag({200, 400}, {200, 320});
    phone.wait(3s);
    // 10 + 9 + 8.1 and so on tends to 10 / 0.1 = 100; the tolerance leaves room for the tail that
    // is cut off once the glide is slow.
    EXPECT_NEAR(list->y(), 70 - 80 - 100, 1.5) << "10 a frame, and a tenth less each time";

    phone.drag({200, 400}, {200, 320});
    phone.touch(Phase::Began, {200, 400});
    const double caught = list->y();
    phone.wait(1s);
    EXPECT_EQ(list->y(), caught);

    phone.touch(Phase::Moved, {200, 350});
    phone.wait(500ms);
    phone.touch(Phase::Ended, {200, 350});
    phone.wait(3s);
    EXPECT_NEAR(list->y(), caught - 50 - 500, 1.5) << "a finger that rests keeps the speed of its last move";
}

TEST_F(DragListTest, GlidesAtTheStepOfTheLastMoveHoweverManyCameInAFrame) {
    make(2000, Glide{});
    phone.touch(Phase::Began, {200, 400});
    phone.engine().post(Touch{Phase::Moved, {200, 380}});
    // Steps of 20 and 10 make a glide of 10 / 0.1 = 100; their sum as the speed would make it 300.
    phone.touch(Phase::Moved, {200, 370});
    phone.touch(Phase::Ended, {200, 370});
    phone.wait(3s);
    EXPECT_NEAR(list->y(), 70 - 30 - 100, 1.5) << "10 a step, and a tenth less each time";

    // The expected speed adds to each step half its gain over the speed before: 10 + (10 - 0) / 2
    // = 15, then 20 + (20 - 15) / 2 = 22.5. Halving sums to 45, so the list rests near -5.
    make(2000, Glide{.retention = 0.5, .anticipates = true});
    phone.touch(Phase::Began, {200, 400});
    phone.engine().post(Touch{Phase::Moved, {200, 390}});
    phone.touch(Phase::Moved, {200, 370});
    phone.touch(Phase::Ended, {200, 370});
    phone.wait(3s);
    EXPECT_NEAR(list->y(), 70 - 30 - 2 * 22.5, 0.5) << "20 + (20 - (10 + 10 / 2)) / 2, halved at each step";
}

TEST_F(DragListTest, ASetPlaceEndsTheGlide) {
    make(2000, Glide{});
    phone.drag({200, 400}, {200, 320});
    list->scrollTo(-300);
    phone.wait(3s);
    EXPECT_EQ(list->y(), -300) << "a redraw in the middle of a glide stays where it was put";
}

} // namespace
} // namespace pebpeb::test
