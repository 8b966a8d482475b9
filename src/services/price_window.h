#pragma once

#include "engine/node.h"
#include "framework/sounds.h"

namespace pebpeb {

class Game;

/// Something that is for sale for diamonds.
struct PriceOffer {
    int price = 0;
    /// The height of the line that holds the price and the OK button.
    double y = 0;
    /// Played as the window opens.
    std::string_view sound = se::crick;
    Callback onAccepted;
    /// A player who is short of diamonds has bought some in the diamond shop.
    Callback onDiamondsBought;
    Callback onClose;
};

/// Opens the window that asks whether to pay, and gives its group. The caller adds what is sold, and removes it all.
Node openPriceWindow(Game& game, Node parent, const PriceOffer& offer);

} // namespace pebpeb
