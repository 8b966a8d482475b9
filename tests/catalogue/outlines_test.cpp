/*
 * Checks the collision outlines, first as geometry and then in a running simulation. expectSound()
 * tests each polygon by its own arithmetic and by Box2D, while bodyOf() turns outlines into the
 * engine's fixtures for the tests that drop creatures into a container. Lengths are in stage units
 * with y downwards, and Box2D gets them in metres.
 */
#include "catalogue/cage_data.h"
#include "catalogue/chara_data.h"
#include "catalogue/outlines.h"
#include "engine/physics.h"
#include "engine/stage.h"

#include <box2d/b2_polygon_shape.h>
#include <gmock/gmock.h>

namespace pebpeb {
namespace {

// Serves both the direct Box2D check and physics.start(), so both judge the shapes at the same
// size.
constexpr double unitsPerMetre = 30;

std::vector<ShapeFixture> fixturesOf(OutlineKind kind, int no, double scale = 1) {
    // The set is a temporary, so the fixtures are returned as a copy. A number without an outline
    // gives an empty list.
    return physicsData(kind, no, scale).data[std::to_string(no)];
}

/// With y downwards, a convex clockwise polygon has every other vertex strictly to the right of each edge.
bool isConvexAndClockwise(const std::vector<OutlineVertex>& shape) {
    for (std::size_t edge = 0; edge < shape.size(); ++edge) {
        const OutlineVertex from = shape[edge];
        const OutlineVertex to = shape[(edge + 1) % shape.size()];
        // Starts at 2 to skip the two ends of the edge itself.
        for (std::size_t step = 2; step < shape.size(); ++step) {
            const OutlineVertex other = shape[(edge + step) % shape.size()];
            // Compares the two halves of a cross product. For the edge (0, 0) to (4, 0), the
            // vertex (4, 4) gives 16 against 0 and passes, while (8, 0) gives 0 against 0 and is
            // refused for lying on the edge's line.
            if ((to.x - from.x) * (other.y - from.y) <= (to.y - from.y) * (other.x - from.x)) return false;
        }
    }
    return true;
}

/// The physics engine welds close vertices and drops those off the hull, so a sound polygon keeps its count.
int verticesKeptByPhysics(const std::vector<OutlineVertex>& shape) {
    std::vector<b2Vec2> points;
    for (const auto [x, y] : shape) points.emplace_back(x / unitsPerMetre, y / unitsPerMetre);
    b2PolygonShape polygon;
    polygon.Set(points.data(), static_cast<int>(points.size()));
    // 0 can't equal the count of a polygon that has passed the size check, so an invalid one fails
    // the comparison.
    return polygon.Validate() ? polygon.m_count : 0;
}

void expectSound(const std::vector<ShapeFixture>& fixtures) {
    for (const ShapeFixture& fixture : fixtures) {
        // Must come before the Box2D check, as b2PolygonShape::Set() expects 3 to 8 points. A
        // failure leaves this function only, and the calling test goes on.
        ASSERT_THAT(fixture.shape.size(), testing::AllOf(testing::Ge(3u), testing::Le(8u)));
        EXPECT_TRUE(isConvexAndClockwise(fixture.shape));
        EXPECT_EQ(verticesKeptByPhysics(fixture.shape), std::ssize(fixture.shape));
    }
}

// A Stage needs a Metrics, but these tests measure neither pictures nor lettering.
struct NoMetrics : Metrics {
    std::optional<Size> pictureSize(const std::string&) override { return {}; }
    Size letteringSize(const Lettering&) override { return {}; }
};

std::vector<Fixture> bodyOf(OutlineKind kind, int no, double scale) {
    std::vector<Fixture> body;
    for (const ShapeFixture& fixture : fixturesOf(kind, no, scale)) {
        Fixture::Polygon corners;
        for (const auto [x, y] : fixture.shape) corners.push_back({x, y});
        // Only the corners come from the catalogue. Friction is set to 1 here, and the outline's
        // own density is not passed on.
        body.push_back({.shape = corners, .friction = 1});
    }
    return body;
}

TEST(Outlines, ExistForExactlyTheCreaturesThatAskForOne) {
    // Reaches one number past either end, where there must be neither a record that asks for an
    // outline nor an outline.
    for (int no = 0; no <= charaCount + 1; ++no) {
        EXPECT_EQ(!fixturesOf(OutlineKind::chara, no).empty(), charaData(no).shape) << no;
    }
    EXPECT_THAT(fixturesOf(OutlineKind::cage, 1), testing::SizeIs(11));
    EXPECT_THAT(fixturesOf(OutlineKind::cage, 2), testing::IsEmpty());
}

TEST(Outlines, AreAcceptedByThePhysicsAtEverySizeOfARound) {
    expectSound(fixturesOf(OutlineKind::cage, 1, 1.34));
    for (int no = 1; no <= charaCount; ++no) {
        // The scale follows the level. Vertices lie closest at the smallest scale, where welding
        // is likeliest to lose one. A creature without an outline passes, as there is nothing to
        // loop over.
        for (const double level : {1.0, 5.5, 6.0, 7.0, 10.0, 20.0}) {
            SCOPED_TRACE(testing::Message() << "creature " << no << " at level " << level);
            expectSound(fixturesOf(OutlineKind::chara, no, charaData(no).scaleAt(level)));
        }
    }
}

TEST(Outlines, ComeToRestOnTheFloorOfTheContainer) {
    constexpr double floor = 406.2;
    NoMetrics metrics;
    Stage stage{metrics};
    for (int no = 1; no <= charaCount; ++no) {
        if (!charaData(no).shape) continue;
        SCOPED_TRACE(no);
        // A new world for each creature keeps earlier ones from lying in the way, though their
        // nodes stay on the stage.
        Physics physics;
        physics.start(unitsPerMetre, {0, 5});
        physics.addBody(stage.root().addGroup().at(160, 240), BodyType::Static, bodyOf(OutlineKind::cage, 1, 1.34));
        const Node creature = stage.root().addGroup().at(160, 200);
        physics.addBody(creature, BodyType::Dynamic, bodyOf(OutlineKind::chara, no, charaData(no).scaleAt(6)));

        for (int frame = 0; frame < 10 * framesPerSecond; ++frame) physics.advance();
        // y grows downwards, so the centre must end 4 to 60 units above the floor. One that fell
        // through would have a greater y, and one still falling would fail the velocity check.
        EXPECT_THAT(creature.y(), testing::AllOf(testing::Gt(floor - 60), testing::Lt(floor - 4)));
        EXPECT_NEAR(physics.linearVelocity(creature).y, 0, 1);
    }
}

TEST(Outlines, LetInWhatIsDroppedAtEitherEndOfTheMouth) {
    const CageData::Mouth mouth = getCageData(beakerNo).mouth;
    NoMetrics metrics;
    Stage stage{metrics};
    for (const int x : {mouth.left, mouth.right}) {
        Physics physics;
        physics.start(unitsPerMetre, {0, 5});
        physics.addBody(stage.root().addGroup().at(160, 240), BodyType::Static,
                        bodyOf(OutlineKind::cage, beakerNo, 1.34));
        const Node creature = stage.root().addGroup().at(x, mouth.y);
        physics.addBody(creature, BodyType::Dynamic, bodyOf(OutlineKind::chara, 3, charaData(3).scaleAt(10)));

        for (int frame = 0; frame < 10 * framesPerSecond; ++frame) physics.advance();
        // Caught on the rim, the creature would stay higher, with a smaller y; missing the
        // container, it would fall beyond 406.
        EXPECT_THAT(creature.y(), testing::AllOf(testing::Gt(340), testing::Lt(406))) << x;
    }
}

TEST(Outlines, AreScaledCopiesOfTheCallersOwn) {
    ShapeSet half = physicsData(OutlineKind::chara, 35, 0.5);
    EXPECT_EQ(half.get("35")[0].shape[0], (OutlineVertex{-19.75, 3.25}));

    // Writes to this set only. Asking the catalogue again must still give the density 2, so the
    // sets can't share their fixtures.
    half.get("35")[0].density = 0;
    EXPECT_EQ(half.get("35")[0].density, 0);
    EXPECT_EQ(fixturesOf(OutlineKind::chara, 35)[0].density, 2);
}

TEST(Outlines, AnswerAnUnknownBodyOrFixtureWithNothing) {
    ShapeSet set = physicsData(OutlineKind::chara, 3);
    EXPECT_TRUE(set.get("4").empty());
    EXPECT_EQ(set.getFixtureId("4", 1), "");
    // Numbers outside the list, 0 as well as 3, must give an empty text.
    EXPECT_EQ(set.getFixtureId("3", 0), "");
    EXPECT_EQ(set.getFixtureId("3", 3), "");
}

} // namespace
} // namespace pebpeb
