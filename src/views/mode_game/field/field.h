#pragma once

#include "catalogue/cage_data.h"
#include "engine/engine.h"
#include "views/mode_game/field/thing.h"
#include "views/mode_game/layers.h"
#include "views/mode_game/rules/round_rules.h"

namespace pebpeb::mode_game {

/// The things in the container: how they come in, move and leave.
class Field {
public:
    using Filter = std::function<bool(const Thing&)>;

    struct Hooks {
        /// Asked at every draw of a new thing.
        std::function<SpawnMoment()> moment;
        /// A finger has come down on the thing's picture.
        std::function<void(const ThingRef&, Point finger)> onPress;
    };

    Field(Engine& engine, const Layers& layers, const RoundRules& rules, Hooks hooks);

    // Coming in. A thing grows for a moment, out of reach and uncounted, before it joins the field.

    /// Makes a new thing at a place. Most of `force` pushes it as it joins the field.
    void pebpebCreateSet(SpawnCode code, Point at, Point force = {});
    /// Makes a new thing at the top of the container, however full that is.
    void dropFromTop(SpawnCode code);
    /// Drops a thing drawn by chance, unless the field is full.
    void pebpebCreateSetDef();
    /// Drops as many as fill an empty field, one after another.
    void firstFill();
    /// Brings in a creature from the waiting spot, and gives its picture.
    Node dropBack(const Creature& creature, double scale);

    void remove(const Thing& thing);
    /// Lets a thing that is used up change to `last` before it is removed. `onFaded` runs while it still counts.
    void fadeAway(const ThingRef& thing, const Pose& last, Callback onFaded = {});

    /// Once a frame: animates the things, keeps creatures from spinning and brings back what has escaped.
    void pebpebMain();
    /// Throws every creature about.
    void shake();

    std::vector<ThingRef> newestFirst(const Filter& wanted) const;
    std::vector<ThingRef> creaturesOfKind(int no) const;
    /// Draws things by chance until one is wanted; null when a hundred draws find none.
    ThingRef drawThing(const Filter& wanted) const;

    // No round uses these two at present.

    /// Brings back a creature or stone that has touched a wall.
    void reflection(const ThingRef& thing);
    /// Draws two different kinds, if there are two.
    std::optional<std::pair<int, int>> targetUpdate() const;

private:
    Thing makeCreature(const Creature& creature, double lv) const;
    Thing makeItem(SpawnCode code) const;
    Node growIn(Thing made, Point at, double scale, Point force = {});
    void join(const ThingRef& thing, Point force);
    void limitFunc(const ThingRef& thing);
    Point drawMouthPoint() const;

    Physics& physics_;
    Random& random_;
    const Layers& layers_;
    const RoundRules& rules_;
    const Hooks hooks_;
    const CageData::Mouth mouth_ = getCageData(beakerNo).mouth;
    /// Oldest first, like their pictures.
    std::vector<ThingRef> things_;
};

} // namespace pebpeb::mode_game
