#pragma once

#include "engine/node.h"

namespace pebpeb {

class Game;

/// Opens the popup that trades diamonds for hearts in `parent`, unless it is open. `onDone` runs once the player has
/// confirmed a trade and the popup is gone. The close button does not call it.
void heartMenu(Game& game, Node parent, Callback onDone);

} // namespace pebpeb
