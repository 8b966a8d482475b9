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

/// Asks whether a minor has permission to buy, until the player has chosen not to be asked again. A no leads to the
/// title; otherwise `onAllowed` follows.
void iapFirstCheck(Game& game, Callback onAllowed, int number = 1);

} // namespace pebpeb
