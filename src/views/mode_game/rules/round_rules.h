#pragma once

#include "framework/records.h"
#include "views/mode_game/rules/spawn_table.h"

namespace pebpeb::mode_game {

/// The terms of one round: those of its game level, as the player's equipment has changed them.
struct RoundRules {
    static RoundRules ofLevel(int rank);

    /// Applies the three equipment slots. A piece of which no level is owned does nothing.
    void equip(const Customs& myCostoms);
    /// Applies one of them, counted from 0.
    void equip(const Customs& myCostoms, std::size_t slot);

    bool allowsMutation() const { return rank >= 2; }
    bool allowsEvolution() const { return rank == 3; }

    /// The game level.
    int rank;
    /// The round's length in seconds.
    int roundTimerMax;
    /// The size level of a new creature.
    double sizeBase;
    /// How many things fill the field.
    int pebpebMax;
    SpawnTable spawnTable;
    /// How many orbs fill the fever gauge.
    int feverMax = 35;
};

} // namespace pebpeb::mode_game
