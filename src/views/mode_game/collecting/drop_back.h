#pragma once

#include "views/mode_game/effects.h"
#include "views/mode_game/field/field.h"
#include "views/mode_game/hud/play_tips.h"

namespace pebpeb::mode_game {

/// The way from the waiting spot back into the container, on which a creature may change its kind.
class DropBack {
public:
    DropBack(const SEPlayer& sound, const RoundRules& rules, Field& field, Effects& effects, PlayTips& tips)
        : sound_(sound), rules_(rules), field_(field), effects_(effects), tips_(tips) {}

    /// Drops a creature that has grown to `scale`. One that was fed evolves, where the game level allows it.
    void pebpebCreateSetB(const Creature& grown, double scale);
    /// Drops the result of a mutation that took place `at` the waiting spot.
    void pebpebCreateSetC(const Creature& mutant, Point at);

private:
    void dropUnchanged(const Creature& creature, double scale);
    void announce(const std::string& word, Point at, PlayTip tip);

    const SEPlayer& sound_;
    const RoundRules& rules_;
    Field& field_;
    Effects& effects_;
    PlayTips& tips_;
};

} // namespace pebpeb::mode_game
