#pragma once

#include "engine/node.h"

namespace pebpeb {
class Game;
}

namespace pebpeb::mode_home {

/// Finishes whatever the journals hold of a purchase, a mission's reward or a claim of presents that a failure has
/// cut off. Nothing else may touch the player's records until `onFinished`, which as a rule runs at once, and never
/// once `hub` has gone.
void finishCutOffChanges(Game& game, Node hub, Callback onFinished);

} // namespace pebpeb::mode_home
