#pragma once

#include "catalogue/spawn_code.h"
#include "engine/random.h"
#include "views/mode_game/rules/scoring.h"

#include <map>

namespace pebpeb::mode_game {

/// What a draw depends on besides chance.
struct SpawnMoment {
    /// While the clock stands full, and once the time is up.
    bool basicKindsOnly = false;
    bool feverFlag = false;
    /// Fireworks and food wait until the player has been taught to collect in an earlier round.
    bool firstFlag = true;
};

/// How often each thing drops into the container, and what a new creature is worth.
class SpawnTable {
public:
    /// What drops besides basic creatures and the rainbow stone.
    enum class Extras { none, fireworks, fireworksAndFood };

    /// The basic kinds from 1 to `appMax` take part.
    SpawnTable(int appMax, Extras extras);

    /// Does nothing for a thing that does not drop at this game level.
    void multiplyWeight(SpawnCode code, double factor);
    /// Does nothing for any but the basic kinds.
    void multiplyScore(int no, double factor);

    /// Draws the next thing. Nothing comes of a draw that the player is not ready for.
    std::optional<SpawnCode> getPebpebNum(Random& random, const SpawnMoment& moment) const;
    Points scoreOf(int no) const;

private:
    SpawnCode drawByWeight(Random& random, bool basicKindsOnly) const;

    std::map<SpawnCode, double> AppearList_;
    std::map<int, Points> ScoreList_;
};

} // namespace pebpeb::mode_game
