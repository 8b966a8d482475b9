#pragma once

#include "catalogue/spawn_code.h"
#include "framework/animation_clip.h"
#include "views/mode_game/rules/breeding.h"

namespace pebpeb::mode_game {

/// A creature, a rainbow stone or a food in the container.
struct Thing {
    Node node() const { return clip.node; }
    Point position() const { return node().position(); }

    bool isStone() const { return code == stoneCode; }
    bool isFood() const { return code < 0; }
    /// Fireworks are creatures too.
    bool isCreature() const { return code > 0; }
    bool isFireworks() const { return code == fireworksNo; }
    bool isOrdinaryCreature() const { return isCreature() && !isFireworks(); }
    bool isBig() const { return creature.count > 1; }
    bool canBeTaken() const { return node().alive() && !spent; }

    SpawnCode code = stoneCode;
    AnimationClip clip;
    /// Empty for the stone and for food.
    Creature creature;
    /// A creature's size level.
    double lv = 0;
    /// The stone or a food has singled it out, which earns an extra combo step.
    bool marked = false;
    /// It has been used up, and only lingers to shrink or to fade.
    bool spent = false;
    /// It is on its way back to the container's mouth.
    bool limit = false;
};

/// May be kept beyond the thing's removal; its node is then dead.
using ThingRef = std::shared_ptr<Thing>;

/// Collects a thing as a finger would, unless it is gone by then.
using AutoCollect = std::function<void(const ThingRef&)>;

} // namespace pebpeb::mode_game
