#pragma once

#include "framework/saves.h"
#include "framework/view.h"

// What equipment and start items have in common.
namespace pebpeb {

/// The fields of `Customs` that belong to one kind, with their columns.
struct CustomsHalf {
    int& unlocked;
    Customs::Levels& owned;
    Customs::Slots& slots;
    CustomsColumn unlockedColumn;
    CustomsColumn ownedColumn;
};

CustomsHalf halfOf(Customs& customs, CustomKind kind);

/// The path of an entry's icon; for 0 and any other number that names none, that of the empty slot.
std::string customImage(CustomKind kind, int entry);

/// Whether the ledger row of a payment goes out before the caller is told, as for a slot, or after, as for a level.
enum class LedgerRow { beforeOnPaid, afterOnPaid };

/// Pays for what the caller has just added to a column of `CUSTOMS`, and saves first the column and then the balance
/// behind the loading indicator. `onPaid` may come after the view has gone.
void payForCustom(Game& game, CustomsColumn column, int price, LedgerCase reason, LedgerRow ledgerRow, Callback onPaid);

} // namespace pebpeb
