#pragma once

#include "engine/time.h"

namespace pebpeb {

class Game;

/// Asks whether a minor has permission to buy, until the player has chosen not to be asked again. A no leads to the
/// title; otherwise `onAllowed` follows.
void iapFirstCheck(Game& game, Callback onAllowed, int number = 1);

} // namespace pebpeb
