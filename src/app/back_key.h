#pragma once

#include "engine/events.h"

namespace pebpeb {

class Game;

/// Asks whether to end the app when a back key is released.
void onKeyEvent(Game& game, const KeyEvent& event);

} // namespace pebpeb
