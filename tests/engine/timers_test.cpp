/*
 * Checks when timers fire, counted in frames of a thirtieth of a second. Callbacks made by
 * noteFrame write down the frame they ran in, and the tests compare these numbers after running
 * the engine. The last two tests cover changes made from within a callback and the order of the
 * stages of a frame.
 */
#include "engine/engine_fixture.h"

namespace pebpeb {
namespace {

using testing::ElementsAre;
using TimersTest = EngineFixture;

TEST_F(TimersTest, FireOnceAFrameAtMostAndKeepTheirPhase) {
    // A minute has 1800 frames, which caps the 10ms timer. At 50ms the timer skips one frame in
    // three and still reaches 60000 / 50 = 1200, because lateness is not carried into the next
    // period.
    const std::pair<Millis, std::size_t> firingsInAMinute[] = {{10ms, 1800}, {50ms, 1200}, {1000ms, 60}, {1010ms, 59}};
    for (const auto& [period, firings] : firingsInAMinute) {
        frames.clear();
        const Timer timer = root.every(period, noteFrame());
        run(60 * framesPerSecond);
        timer.cancel();
        EXPECT_EQ(frames.size(), firings) << period.count();
    }
}

TEST_F(TimersTest, APauseKeepsTheTimeAlreadyWaited) {
    const Timer timer = root.after(1000ms, noteFrame());
    run(10);
    timer.pause();
    timer.pause();
    run(100);
    EXPECT_TRUE(timer.pending());
    timer.resume();
    run(100);
    // Of the 30 frames to wait, 10 pass before the pause and 20 after it: 10 + 100 + 20 = 130. The
    // second pause must not change what is left.
    EXPECT_THAT(frames, ElementsAre(130));
    EXPECT_FALSE(timer.pending());
}

TEST_F(TimersTest, ACallbackMayEndAndStartTimers) {
    const Node owner = root.addGroup();
    Timer first, second;
    first = root.every(10ms, [&] {
        first.cancel();
        second.cancel();
        owner.remove();
        for (int i = 0; i < 100; ++i) root.after(0ms, [] {});
        // A timer made while timers are being run waits for the next frame even at 0ms. The
        // callback runs in frame 1, so this one notes frame 2.
        root.after(0ms, noteFrame());
    });
    second = root.every(10ms, [] { ADD_FAILURE(); });
    owner.every(10ms, [] { ADD_FAILURE(); });
    owner.everyFrame([] { ADD_FAILURE(); });
    run(5);
    EXPECT_THAT(frames, ElementsAre(2));
    EXPECT_EQ(engine.stage().timers.count(), 0U);
}

TEST_F(TimersTest, AFrameRunsItsStagesInOrder) {
    std::string order;
    root.everyFrame([&] { order += "listener "; });
    root.animate().then([&] { order += "transition "; });
    root.after(0ms, [&] { order += "timer "; });
    engine.post([&] {
        order += "answer ";
        // An answer posted by an answer is kept for the next frame, so its text must be missing
        // here.
        engine.post([&] { order += "too early "; });
    });
    run(1);
    EXPECT_EQ(order, "answer timer transition listener ");
}

} // namespace
} // namespace pebpeb
