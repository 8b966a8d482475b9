#pragma once

#include "engine/random.h"
#include "views/mode_game/rules/scoring.h"

#include <optional>

// How creatures turn into other kinds.
namespace pebpeb::mode_game {

/// What a creature carries with it, from the field to the waiting spot and back.
struct Creature {
    int no = 0;
    /// What one collect of it is worth.
    Points score = 0;
    /// The combo count that it was grown with.
    int count = 0;
    /// The kind that food will evolve it into; 0 for none.
    int after = 0;

    bool operator==(const Creature&) const = default;
};

/// What the waiting creature becomes when the other lands on it, if that is a partner of its kind.
std::optional<Creature> mutationOf(const Creature& waiting, const Creature& landed);

/// The kind that a food makes of a kind, drawn from all the recipes that fit; 0 when none does.
int drawEvolution(int no, int food, Random& random);

/// What a fed creature becomes when it drops back.
Creature evolutionOf(const Creature& fed);

} // namespace pebpeb::mode_game
