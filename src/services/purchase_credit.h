#pragma once

#include "engine/time.h"

#include <string>

// Adding a recorded purchase to the balance exactly once.
//
// The back end keeps a balance, but not which purchases are in it. So before the balance is touched, a journal on the
// device notes the purchase and the balance that it leads to. If the credit is then cut off, no other change of the
// balance can follow, since every failure and every start leads through the hub, which first finishes the credit. The
// balance therefore holds the purchase exactly when it is the noted one.
namespace pebpeb {

class Game;

/// A purchase whose record is stored.
struct Credit {
    /// The store's identifier of the transaction.
    std::string purchase;
    int diamonds = 0;
};

/// Whether the purchase has been credited on this device. A store may report it again all the same.
bool wasCredited(const Game& game, const std::string& purchase);

/// Adds the diamonds and saves the balance. Then it settles the purchase with the store, writes the ledger row, calls
/// `onSaved` and shows the notice whose button calls `onConfirmed`. A failure ends in the network-error alert.
void creditPurchase(Game& game, const Credit& credit, Callback onSaved, Callback onConfirmed = {});

/// For the hub, as soon as it has `PLAYERS`. `next` runs once no credit is left open, as a rule at once. Ledger rows of
/// closed credits that the back end has not stored are sent again.
/// A wait starts the loading indicator, which the caller stops.
void finishOpenCredit(Game& game, Callback next);

} // namespace pebpeb
