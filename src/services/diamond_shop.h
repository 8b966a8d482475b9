#pragma once

#include "engine/node.h"

namespace pebpeb {

class Game;

/// Opens the diamond shop, unless it is open, in `parent` or, for an empty handle, on top of the present view.
/// `onDone` runs each time the player has confirmed a purchase, as long as the shop is there, and may remove it. The
/// close button does not call it.
void inappMenu(Game& game, Node parent, Callback onDone);

} // namespace pebpeb
