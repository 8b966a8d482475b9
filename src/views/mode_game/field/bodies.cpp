/*
 * Gives physics bodies to pictures that are drawn elsewhere or here. `startWorld` comes first, as
 * the other functions add to the world that it begins. Shapes are polygons from the outline
 * catalogue or plain circles, and a `Material` turns either into a fixture. Outlines and radii are
 * scaled like their pictures, so that what touches is what is seen.
 */
#include "views/mode_game/field/bodies.h"

#include "catalogue/cage_data.h"
#include "catalogue/outlines.h"
#include "framework/display.h"

#include <fmt/core.h>

#include <array>

namespace pebpeb::mode_game {
namespace {

constexpr double unitsPerMetre = 30;
constexpr Point gravity{0, 5};
constexpr double cageScale = 1.34;
// Top, bottom, right and left, each 40 thick and just outside the screen, with the inner side on
// its edge.
constexpr std::array<Rect, 4> walls{{{0, -40, 320, 40}, {0, 480, 320, 40}, {320, 0, 40, 480}, {-40, 0, 40, 480}}};

struct Material {
    double density;
    double friction;
    double bounce;
    CollisionMask filter;

    Fixture cutTo(decltype(Fixture::shape) shape) const {
        return {std::move(shape), density, friction, bounce, filter};
    }
};

// The filter holds the own category and then the mask of those it meets. Glass is 1 and meets 2
// and 4, since 6 is 2 + 4; items are 2 and meet 1 and 2.
constexpr Material glass{.density = 0, .friction = 0, .bounce = 0, .filter = {1, 6}};
constexpr Material itemMaterial{.density = 1, .friction = 1, .bounce = 0.1, .filter = {2, 3}};

std::vector<Fixture> outlineFixtures(OutlineKind kind, int no, double scale, const Material& material) {
    ShapeSet outline = physicsData(kind, no, scale);
    std::vector<Fixture> fixtures;
    // An outline may have several pieces, and each becomes a fixture of the same body.
    for (const ShapeFixture& piece : outline.get(std::to_string(no))) {
        Fixture::Polygon corners;
        for (const auto [x, y] : piece.shape) corners.push_back({x, y});
        fixtures.push_back(material.cutTo(std::move(corners)));
    }
    return fixtures;
}

} // namespace

void startWorld(Physics& physics, Node gameGroup) {
    physics.start(unitsPerMetre, gravity);
    for (const Rect& wall : walls) {
        // Corners count from the wall's middle: the top wall, 320 by 40, reaches 160 and 20 each
        // way.
        const double x = wall.width / 2;
        const double y = wall.height / 2;
        physics.addBody(gameGroup.addRect(wall, {0, 0, 0, 1}), BodyType::Static,
                        std::array{glass.cutTo(Fixture::Polygon{{-x, -y}, {x, -y}, {x, y}, {-x, y}})});
    }
}

void setCageFunc(Physics& physics, const Layers& layers, int no) {
    const auto addPicture = [no](Node layer, std::string_view suffix) {
        return setImage(layer, fmt::format("image/cage/{}{}.png", no, suffix)).at(screen.centre()).scaled(cageScale);
    };
    // Both layers are emptied, since the new container may have no front picture to replace the
    // old one.
    resetView({layers.cageGroup, layers.frontCageGroup});
    physics.addBody(addPicture(layers.cageGroup, ""), BodyType::Static,
                    outlineFixtures(OutlineKind::cage, no, cageScale, glass));
    // The front picture is for show and gets no body.
    if (getCageData(no).front) addPicture(layers.frontCageGroup, "_f");
}

void pebpebCollisionSet(Physics& physics, const Thing& creature) {
    const CharaData& kind = charaData(creature.code);
    const double scale = kind.scaleAt(creature.lv);
    const Material flesh{
        .density = 1, .friction = 1, .bounce = 0, .filter = {kind.filterSet.categoryBits, kind.filterSet.maskBits}};
    // A kind without an outline must have a radius. A radius of 20 at a scale of 1.5 gives a
    // circle of 30.
    physics.addBody(creature.node().scaled(scale), BodyType::Dynamic,
                    kind.shape ? outlineFixtures(OutlineKind::chara, creature.code, scale, flesh)
                               : std::vector{flesh.cutTo(Fixture::Circle{kind.radiusSet.value() * scale})});
}

void pebpebCollisionUpdate(Physics& physics, const ThingRef& creature, Callback onRebuilt) {
    // The callback holds its own reference to the creature, which therefore lives until the body
    // is rebuilt.
    creature->node().after(1ms, [&physics, creature, onRebuilt = std::move(onRebuilt)] {
        pebpebCollisionSet(physics, *creature);
        onRebuilt();
    });
}

void addItemBody(Physics& physics, const Thing& item) {
    // Stones and food have no size levels, so their radius is fixed.
    const Fixture::Circle ball{item.isStone() ? 20.0 : 15.0};
    physics.addBody(item.node(), BodyType::Dynamic, std::array{itemMaterial.cutTo(ball)});
}

} // namespace pebpeb::mode_game
