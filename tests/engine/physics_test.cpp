/*
 * Drops balls on a static floor and checks where they come to rest. Tests use the fixture's
 * engine, started with gravity and a slab, while the determinism test builds an engine of its own
 * for each run. Balls are ordinary picture nodes with a body attached, so results are read from
 * the nodes' positions after a number of frames.
 */
#include "engine/engine_fixture.h"

namespace pebpeb {
namespace {

constexpr double radius = 10;
constexpr double floorTop = 400;

Node addBall(Engine& engine, Point at, CollisionMask filter = {}) {
    const Node ball = engine.root().addPicture("ball").at(at);
    const Fixture fixture{.shape = Fixture::Circle{radius}, .filter = filter};
    engine.physics.addBody(ball, BodyType::Dynamic, {&fixture, 1});
    return ball;
}

void startWithFloor(Engine& engine) {
    engine.physics.start(30, {0, 9.8});
    // The polygon's top edge is at the node's own y, so floorTop is the surface itself and a ball
    // of radius 10 rests with its centre at 390.
    const Fixture slab{.shape = Fixture::Polygon{{-900, 0}, {900, 0}, {900, 50}, {-900, 50}}};
    engine.physics.addBody(engine.root().addGroup().at(160, floorTop), BodyType::Static, {&slab, 1});
}

class PhysicsTest : public EngineFixture {
protected:
    PhysicsTest() { startWithFloor(engine); }
};

TEST_F(PhysicsTest, BodiesFallAndRestOnWhatTheirMaskMeets) {
    const Node ball = addBall(engine, {100, 0});
    // Mask 2 does not meet the slab's default filter, so this ball falls through the floor.
    const Node ghost = addBall(engine, {200, 0}, {.mask = 2});
    run(framesPerSecond);
    // Gravity of 9.8 at 30 units to the metre gives 294 a second after one second. The ball has
    // fallen about 147 by then and is still clear of the floor.
    EXPECT_NEAR(engine.physics.linearVelocity(ball).y, 9.8 * 30, 0.1);
    run(90);
    EXPECT_NEAR(ball.y(), floorTop - radius, 1);
    EXPECT_GT(ghost.y(), screen.bottom());
}

TEST_F(PhysicsTest, ASleepingPileSettlesWhenANodeIsRemoved) {
    const Node lower = addBall(engine, {100, floorTop - radius});
    const Node upper = addBall(engine, {100, floorTop - 3 * radius});
    run(90);
    lower.remove();
    // The body goes together with its node, without waiting for a step: the slab and the upper
    // ball remain. The upper one, at rest until now, has to wake and drop by 20.
    EXPECT_EQ(engine.physics.bodyCount(), 2U);
    run(30);
    EXPECT_NEAR(upper.y(), floorTop - radius, 1);
}

TEST_F(PhysicsTest, ABodyFollowsItsNodeAndWaitsOutAPause) {
    const Node ball = addBall(engine, {100, floorTop - radius});
    run(90);
    engine.physics.pause();
    // Moving the node moves its body too, even during a pause, so the later fall starts from (250,
    // 100).
    ball.at(250, 100);
    run(30);
    EXPECT_EQ(ball.position(), (Point{250, 100}));
    engine.physics.resume();
    run(90);
    EXPECT_LT(distance(ball.position(), {250, floorTop - radius}), 1);
}

TEST(Determinism, TheSameSeedGivesTheSamePile) {
    const auto pile = [](std::uint64_t seed) {
        PlainMetrics metrics;
        Engine engine{metrics, seed};
        startWithFloor(engine);
        engine.root().every(100ms, [&] {
            const Node ball = addBall(engine, {1.0 * engine.random.between(140, 180), 0});
            // Lifetimes of 2 to 9 seconds within a run of 10 make removals part of what has to
            // repeat. The positions are compared in the order of the children, so that order must
            // repeat as well.
            ball.animate().wait(Millis{engine.random.between(2000, 9000)}).thenRemove();
        });
        for (int i = 0; i < 300; ++i) engine.step();

        std::vector<Point> places;
        for (const Node node : engine.root().children()) places.push_back(node.position());
        return places;
    };
    EXPECT_EQ(pile(7), pile(7));
    EXPECT_NE(pile(7), pile(8));
}

} // namespace
} // namespace pebpeb
