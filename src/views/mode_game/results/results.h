#pragma once

#include "engine/node.h"
#include "framework/records.h"

namespace pebpeb {
class Game;
}

namespace pebpeb::mode_game {

/// What a finished round leaves to its result screens.
struct RoundOutcome {
    /// The game level, 1 to 3.
    int rank = 1;
    /// The proficiency level when the round began.
    int slv = 0;
    std::int64_t score = 0;
    /// The round's copy of the open missions.
    Missions::Open missionData;
    /// Whether any of its counts has moved.
    bool missionSave = false;
};

/// Closes a round: saves its missions and runs the result screens, up to the button that leaves the view. They have
/// `textGroup` to themselves from now on, and end with it. `onWindowDone` runs when the result window gives way to
/// the day's top eight.
void submitScore(Game& game, Node textGroup, RoundOutcome outcome, Callback onWindowDone = {});

} // namespace pebpeb::mode_game
