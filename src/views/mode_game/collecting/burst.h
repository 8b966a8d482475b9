#pragma once

#include "views/mode_game/effects.h"
#include "views/mode_game/fever/fever.h"
#include "views/mode_game/field/field.h"

namespace pebpeb::mode_game {

/// Bursts big creatures into points, small creatures, fever orbs and seconds.
class Burst {
public:
    Burst(const SEPlayer& sound, Field& field, Effects& effects, Fever& fever, RoundClock& clock, Score& score)
        : sound_(sound), field_(field), effects_(effects), fever_(fever), clock_(clock), score_(score) {}

    void open(const Thing& big);

private:
    const SEPlayer& sound_;
    Field& field_;
    Effects& effects_;
    Fever& fever_;
    RoundClock& clock_;
    Score& score_;
};

} // namespace pebpeb::mode_game
