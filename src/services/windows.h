#pragma once

#include "engine/node.h"

// The windows that popups and results are drawn on. Each is centred across the screen, at the height `y`.
namespace pebpeb {

class Game;

void addSmallWindow(Node parent, double y = 200);
void addLargeWindow(Node parent, double y);

/// The middle of the window that `openTradeWindow` draws.
inline constexpr double tradeWindowY = 190;

/// What the heart exchange and the diamond shop stand on: a click, a dark cover, a large window and its close button.
void openTradeWindow(Game& game, Node popup, Callback onClose);

/// An icon at `at` with an amount on its right, as in a row of offers.
void drawAmount(Node parent, const std::string& icon, std::string amount, Point at);

} // namespace pebpeb
