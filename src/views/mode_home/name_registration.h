#pragma once

#include "engine/node.h"

namespace pebpeb {
class Game;
}

namespace pebpeb::mode_home {

/// Asks a new player for a name and makes the account. However that goes, it ends in `enterAgain`: the hub's next
/// start-up finds the account, or asks once more.
void openNameRegistration(Game& game, Node textGroup, Callback enterAgain);

} // namespace pebpeb::mode_home
