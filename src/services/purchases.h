#pragma once

#include "engine/platform/store.h"
#include "services/purchase_credit.h"

// The way from a buy button to a purchase whose record is stored.
namespace pebpeb {

class Game;

/// Called once the record is stored, with the loading indicator still running. A purchase that it does not credit
/// stays held by the store wrapper.
using OnBought = std::function<void(const Credit&)>;

/// Makes the node the buy button of a pack, counted from 1.
void iapFunc(Game& game, Node button, int pack, OnBought onBought);

/// Stores the record of a paid purchase. The back end keeps one row of it, however often this is done.
void recordPurchase(Game& game, const Transaction& transaction, OnBought onBought);

} // namespace pebpeb
