/*
 * Runs chains of animation steps frame by frame and checks the values and the moments of
 * completion. Steps of one chain follow each other, while chains started by separate calls of
 * animate() run side by side. A thirtieth of a second passes in a frame, so 100ms are 3 frames and
 * 1000ms are 30.
 */
#include "engine/engine_fixture.h"

namespace pebpeb {
namespace {

using testing::ElementsAre;

class TransitionsTest : public EngineFixture {
protected:
    Node node = root.addPicture("a");
};

TEST_F(TransitionsTest, StepsFollowEachOtherWhileAnotherTransitionRunsBeside) {
    node.animate().wait(100ms).set({.x = 10}).to(1000ms, {.x = 40}).by(100ms, {.x = 5}).then(noteFrame());
    node.animate().to(1200ms, {.scale = 3});
    run(18);
    // After 18 frames, 3 of them spent waiting, the move is 15 of 30 frames along from 10 to 40,
    // which gives 25. The scale is halfway through its 36 frames from 1 to 3.
    EXPECT_DOUBLE_EQ(node.x(), 25);
    EXPECT_DOUBLE_EQ(node.yScale(), 2);
    run(30);
    EXPECT_EQ(node.x(), 45);
    EXPECT_THAT(frames, ElementsAre(36));
    EXPECT_EQ(engine.stage().transitions.count(), 0U);
}

TEST_F(TransitionsTest, NoneCompletesInTheFrameThatMadeIt) {
    const Callback again = [&] {
        frames.push_back(frame());
        // A move of no length completes in the next frame. If it could complete at once, this
        // callback would call itself without end and the frame would never finish.
        node.animate().to(0ms, {.x = 1}).then(again);
    };
    engine.post(again);
    run(3);
    EXPECT_THAT(frames, ElementsAre(1, 2, 3));
}

TEST_F(TransitionsTest, AChainOfCompletionsLastsAsLongAsItsSum) {
    int left = 20;
    // A move of 50ms takes one and a half frames, so the rest of a frame has to pass on to the
    // following move. Twenty of them then last 30 frames; rounding each up to 2 would give 40.
    const Callback next = [&] { node.animate().by(50ms, {.x = 5}).then(--left > 0 ? next : noteFrame()); };
    next();
    run(60);
    EXPECT_THAT(frames, ElementsAre(30));
    EXPECT_DOUBLE_EQ(node.x(), 100);
}

TEST_F(TransitionsTest, LoopsKeepTimeAndEvenAnInstantOneLetsTheFrameEnd) {
    node.animate().wait(100ms).loop().wait(250ms).then(noteFrame());
    node.animate().loop().by(0ms, {.y = 1});
    run(33);
    // The loop returns to the step after loop(), so the first 100ms are waited once. Completions
    // fall at 350, 600, 850 and 1100ms, that is after 10.5, 18, 25.5 and 33 frames, rounded up.
    EXPECT_THAT(frames, ElementsAre(11, 18, 26, 33));
}

TEST_F(TransitionsTest, EndWithoutCompletionWhenCancelledOrRemoved) {
    const Node other = root.addPicture("a");
    // The node removes itself after 3 frames, which also drops the rest of this chain and the
    // chain below that is due at the same time.
    node.animate().to(100ms, {.x = 9}).thenRemove().then(noteFrame());
    node.animate().wait(100ms).then(noteFrame());
    other.animate().to(1000ms, {.x = 30}).then(noteFrame());
    const Animation hosts = engine.overlay().addGroup().animate().wait(5s);
    run(10);
    engine.cancelAllTransitions();
    run(30);
    EXPECT_FALSE(node);
    // Cancelling leaves a value where it is: 10 of 30 frames towards 30. The overlay's transition
    // is spared.
    EXPECT_DOUBLE_EQ(other.x(), 10);
    EXPECT_THAT(frames, ElementsAre());
    EXPECT_TRUE(hosts.running());
}

TEST_F(TransitionsTest, ResumeWhereTheyWerePaused) {
    node.animate().to(1000ms, {.x = 30}).then(noteFrame());
    run(10);
    node.pauseTransitions();
    run(50);
    EXPECT_DOUBLE_EQ(node.x(), 10);
    node.resumeTransitions();
    run(50);
    EXPECT_THAT(frames, ElementsAre(80));
}

TEST(Easing, EveryCurveRunsFromStartToEndWithoutAJump) {
    constexpr int samples = 10000;
    // Goes by the numeric values of Ease, so a curve placed after OutBounce would not be covered.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        const auto at = [ease](double sample) { return eased(static_cast<Ease>(ease), sample / samples); };
        for (int i = 0; i < samples; ++i) ASSERT_NEAR(at(i), at(i + 1), 0.02) << "curve " << ease << " at " << i;
    }
    EXPECT_LT(eased(Ease::InExpo, 0.5), eased(Ease::InQuad, 0.5));
    EXPECT_DOUBLE_EQ(eased(Ease::OutQuad, 0.5), 0.75);
}

} // namespace
} // namespace pebpeb
