/*
 * Takes things through three stages. They are made and grow without a body; `join` gives them a
 * body, a touch handler and a place in `things_`; `fadeAway` or `remove` takes them out again.
 * Each way in leads through `growIn` to `join`, so searches, counts and the pass in `pebpebMain`
 * see just what has joined. The list and the callbacks share a thing, so it can outlast its entry.
 */
#include "views/mode_game/field/field.h"

#include "views/mode_game/field/bodies.h"
#include "views/mode_game/pictures.h"

#include <cmath>
#include <ranges>
#include <utility>

namespace pebpeb::mode_game {
namespace {

constexpr Millis appearTime = 200ms;
constexpr Millis fadeTime = 200ms;
constexpr int framesPerImage = 10;
constexpr double forceShare = 0.8;
/// What is beyond this has been squeezed out through the glass.
constexpr Rect withinReach{-200, -200, 620, 880};

/// The size level at which a kind has a scale, rounded down to a tenth.
double levelAtScale(const CharaData& kind, double scale) {
    // A scale equal to `ScaleBase` is level 1. With a base of 0.5 and steps of 0.25, a scale of
    // 0.84 gives 2.36 and so level 2.3.
    return std::floor(((scale - kind.ScaleBase) / kind.ScaleOnce + 1) * 10) / 10;
}

/// A creature squashed flat would be out of sight and out of reach.
void unflatten(Node node) {
    if (node.xScale() == 0) {
        node.set({.xScale = 1});
    } else if (node.yScale() == 0) {
        node.set({.yScale = 1});
    }
}

} // namespace

Field::Field(Engine& engine, const Layers& layers, const RoundRules& rules, Hooks hooks)
    : physics_(engine.physics), random_(engine.random), layers_(layers), rules_(rules), hooks_(std::move(hooks)) {}

void Field::pebpebCreateSet(SpawnCode code, Point at, Point force) {
    if (code > 0) {
        const Creature creature{.no = code, .score = rules_.spawnTable.scoreOf(code)};
        // The picture grows to `ScaleBase` first, and `join` then sets the scale that belongs to
        // `sizeBase`.
        growIn(makeCreature(creature, rules_.sizeBase), at, charaData(code).ScaleBase, force);
    } else {
        growIn(makeItem(code), at, code == stoneCode ? 0.6 : 0.75, force);
    }
}

void Field::dropFromTop(SpawnCode code) {
    pebpebCreateSet(code, {drawMouthPoint().x, static_cast<double>(random_.between(70, 90))});
}

void Field::pebpebCreateSetDef() {
    // Things that are still growing are not in the list, so they do not count towards the limit
    // yet.
    if (std::ssize(things_) >= rules_.pebpebMax) return;
    if (const auto code = rules_.spawnTable.getPebpebNum(random_, hooks_.moment())) dropFromTop(*code);
}

void Field::firstFill() {
    for (int i = 1; i <= rules_.pebpebMax; ++i) layers_.charaGroup.after(i * 50ms, [this] { pebpebCreateSetDef(); });
}

Node Field::dropBack(const Creature& creature, double scale) {
    return growIn(makeCreature(creature, levelAtScale(charaData(creature.no), scale)), drawMouthPoint(), scale);
}

void Field::remove(const Thing& thing) {
    thing.node().remove();
    // Goes by the missing picture, so it also drops any other thing whose node is gone.
    std::erase_if(things_, [](const ThingRef& each) { return !each->node(); });
}

void Field::fadeAway(const ThingRef& thing, const Pose& last, Callback onFaded) {
    // Marked at once, since the thing stays in the list until the fade is over.
    thing->spent = true;
    thing->node().animate().to(fadeTime, last).then(std::move(onFaded)).then([this, thing] { remove(*thing); });
}

void Field::pebpebMain() {
    for (const ThingRef& thing : things_) {
        if (thing->isCreature()) physics_.setAngularVelocity(thing->node(), 0);
        if (thing->isStone() || (thing->isCreature() && charaData(thing->code).animFPS > 0)) {
            simpleAnimationFunc(thing->clip);
        }
        if (!withinReach.contains(thing->position())) limitFunc(thing);
        if (thing->isCreature()) unflatten(thing->node());
    }
}

void Field::shake() {
    constexpr int fastestFall = 400;
    for (const ThingRef& creature : newestFirst(&Thing::isCreature)) {
        // With an `spMax` of 50 the sideways speed lies between -100 and 100, and the vertical one
        // between -100, upwards, and 400, downwards.
        const int most = 2 * charaData(creature->code).spMax;
        physics_.setLinearVelocity(creature->node(), {static_cast<double>(random_.between(-most, most)),
                                                      static_cast<double>(random_.between(-most, fastestFall))});
    }
}

std::vector<ThingRef> Field::newestFirst(const Filter& wanted) const {
    std::vector<ThingRef> found;
    for (const ThingRef& thing : things_ | std::views::reverse) {
        // The result holds references of its own, so a caller may remove things while walking it.
        if (wanted(*thing)) found.push_back(thing);
    }
    return found;
}

std::vector<ThingRef> Field::creaturesOfKind(int no) const {
    return newestFirst([no](const Thing& thing) { return thing.code == no; });
}

ThingRef Field::drawThing(const Filter& wanted) const {
    // Null does not prove that there is no match: a hundred draws can miss a rare one. An empty
    // field is caught first, as it has no index to draw.
    for (int draw = 0; draw < 100 && !things_.empty(); ++draw) {
        const ThingRef& thing = things_[random_.between(0, static_cast<int>(things_.size()) - 1)];
        if (wanted(*thing)) return thing;
    }
    return nullptr;
}

void Field::reflection(const ThingRef& thing) {
    if (!thing->isFood()) limitFunc(thing);
}

std::optional<std::pair<int, int>> Field::targetUpdate() const {
    const ThingRef first = drawThing(&Thing::isCreature);
    if (!first) return std::nullopt;
    const ThingRef second =
        drawThing([&](const Thing& thing) { return thing.isCreature() && thing.code != first->code; });
    return second ? std::optional{std::pair{first->code, second->code}} : std::nullopt;
}

Thing Field::makeCreature(const Creature& creature, double lv) const {
    const CharaData& kind = charaData(creature.no);
    // The clip takes a rate even for a still kind, which `pebpebMain` does not step.
    const int fps = kind.animFPS > 0 ? kind.animFPS : framesPerImage;
    return {creature.no, addAnimationClip(layers_.charaMakeGroup, kind.file, fps), creature, lv};
}

Thing Field::makeItem(SpawnCode code) const {
    const std::vector<std::string> frames = code == stoneCode ? stoneFrames() : std::vector{foodPicture(code)};
    return {code, addAnimationClip(layers_.charaMakeGroup, frames, framesPerImage)};
}

Node Field::growIn(Thing made, Point at, double scale, Point force) {
    const auto thing = std::make_shared<Thing>(made);
    const Node node = thing->node().at(at).set({.scale = 0.1, .alpha = 0});
    node.animate().to(appearTime, {.scale = scale, .alpha = 1}).then([this, thing, force] { join(thing, force); });
    return node;
}

void Field::join(const ThingRef& thing, Point force) {
    // The body comes first, because the force needs one to act on. A force of 100 arrives as 80.
    if (thing->isCreature()) {
        pebpebCollisionSet(physics_, *thing);
    } else {
        addItemBody(physics_, *thing);
    }
    physics_.applyForce(thing->node(), {forceShare * force.x, forceShare * force.y});
    // The touch goes on to what lies beneath: a neighbour may be the one that is meant, and the view needs the lift.
    thing->node().onTouch([this, thing](const Touch& touch) {
        if (touch.phase == Phase::Began) hooks_.onPress(thing, touch.at);
        return false;
    });
    // Inserting the picture and adding to the list go together, which keeps both in the same
    // order.
    layers_.charaGroup.insert(thing->node());
    things_.push_back(thing);
}

void Field::limitFunc(const ThingRef& thing) {
    // `pebpebMain` calls this every frame while a thing is out of reach. The flag lets one 10ms
    // move finish before another place in the mouth is drawn.
    if (std::exchange(thing->limit, true)) return;
    const Point mouth = drawMouthPoint();
    thing->node().animate().to(10ms, {.x = mouth.x, .y = mouth.y}).then([thing] { thing->limit = false; });
}

Point Field::drawMouthPoint() const {
    return {static_cast<double>(random_.between(mouth_.left, mouth_.right)), static_cast<double>(mouth_.y)};
}

} // namespace pebpeb::mode_game
