#pragma once

#include "views/mode_game/collecting/waiting_spot.h"

namespace pebpeb::mode_game {

/// The plain collect of a creature, and the combo that such collects build.
class Combo {
public:
    Combo(const SEPlayer& sound, Field& field, Effects& effects, WaitingSpot& waitingSpot, const Fever& fever,
          Score& score)
        : sound_(sound), field_(field), effects_(effects), waitingSpot_(waitingSpot), fever_(fever), score_(score) {}

    void collect(const Thing& thing);
    /// Once a frame: the combo ends when the waiting creature has waited long enough.
    void checkTimeOut();

    /// How long the combo is, as the player counts; nothing before its second collect.
    std::optional<int> length() const;

private:
    const SEPlayer& sound_;
    Field& field_;
    Effects& effects_;
    WaitingSpot& waitingSpot_;
    const Fever& fever_;
    Score& score_;
    ComboChain chain_;
};

} // namespace pebpeb::mode_game
