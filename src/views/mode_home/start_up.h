#pragma once

#include "engine/node.h"

namespace pebpeb {
class Game;
}

namespace pebpeb::mode_home {

/// What the start-up tells the hub, as long as that is open.
struct StartUpListener {
    /// This installation has no account. The start-up ends here.
    Callback onNewUser;
    std::function<void(std::int64_t count)> onPresents;
};

/// What every entry of the hub asks of the back end, in turn: the time if it is still unknown, the newest version,
/// the account, and then at once those of the player's records that are still empty and the counts for the badges.
///
/// It runs on when `hub` has gone, but then only fills the game's records.
void startUp(Game& game, Node hub, StartUpListener listener);

/// Whether the clock is set and the four records are loaded.
bool hasRecords(const Game& game);

} // namespace pebpeb::mode_home
