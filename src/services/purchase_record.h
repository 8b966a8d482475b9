#pragma once

#include "engine/platform/store.h"
#include "wire/request.h"

namespace pebpeb {

class Game;

/// What the game makes of a purchased transaction.
struct PurchaseRecord {
    /// 0 for a product that is none of the packs.
    int pack = 0;
    /// What is to be credited.
    int diamonds = 0;
    /// The row of `products`, in the form of the store case.
    wire::Values values;
};

PurchaseRecord recordOf(const Game& game, const Transaction& transaction);

} // namespace pebpeb
