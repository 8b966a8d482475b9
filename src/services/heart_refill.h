#pragma once

#include "engine/node.h"

#include <functional>

namespace pebpeb {

class Game;

/// Reads the server's clock and the player's row afresh, adds the hearts that are due by them, and saves. It starts
/// the loading indicator, and ends in `onRecovered`, told whether hearts were added, or in the network-error alert.
///
/// It is given up when `owner` goes. That loses nothing: until the hearts are added they stay due.
void requestRefill(Game& game, Node owner, std::function<void(bool added)> onRecovered);

} // namespace pebpeb
