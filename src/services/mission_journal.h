#pragma once

#include "framework/saves.h"

// Storing a change of the set of missions whole, and once.
//
// Missions and diamonds lie in two rows, so a failure between their saves would leave a reward to be paid again, or a
// mission cleared without one. The change is therefore noted in a journal on the device until both are stored, and its
// ledger row after it until that is stored too. Every failure and every start leads through the hub, which finishes
// them.
namespace pebpeb {

/// Saves what the caller has just changed in `MISSIONS` and, with an entry, the balance and its ledger row. A failure
/// ends in the network-error alert. `onSaved` may come after the view has gone.
void saveMissionChange(Game& game, const std::optional<LedgerEntry>& entry, Callback onSaved);

/// For the hub, as soon as it has `PLAYERS` and `MISSIONS`. `next` runs once no change is left open, as a rule at once.
/// Ledger rows that the back end has not stored are sent again. A wait starts the loading indicator, which the caller
/// stops.
void finishMissionChange(Game& game, Callback next);

} // namespace pebpeb
