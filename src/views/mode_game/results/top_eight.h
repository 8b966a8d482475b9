#pragma once

#include "engine/node.h"

namespace pebpeb {
class Game;
}

namespace pebpeb::mode_game {

/// Loads the eight best scores of the last day at a game level, behind the loading indicator, and shows them in
/// `textGroup` as the round's last screen.
void getRanking(Game& game, Node textGroup, int level);

} // namespace pebpeb::mode_game
