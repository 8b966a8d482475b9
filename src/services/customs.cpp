/*
 * Lets equipment and start items be handled by the same code, and takes payment for them.
 * payForCustom chains its saves through callbacks, the column first and then the balance, and the
 * caller is told before or after the ledger row.
 */
#include "services/customs.h"

#include "catalogue/custom_equip_data.h"
#include "catalogue/custom_item_data.h"
#include "framework/game.h"

#include <fmt/core.h>

namespace pebpeb {

// The result refers to fields inside `customs`, which has to outlive it.
CustomsHalf halfOf(Customs& customs, CustomKind kind) {
    if (kind == CustomKind::equip) {
        return {customs.equiplv, customs.equip, customs.equipset, CustomsColumn::equiplv, CustomsColumn::equip};
    }
    return {customs.itemlv, customs.item, customs.itemset, CustomsColumn::itemlv, CustomsColumn::item};
}

std::string customImage(CustomKind kind, int entry) {
    // An entry is known when it has a price at level 1. Item 3 then gives i3.png and equipment 3
    // gives 3.png.
    const bool known = kind == CustomKind::item ? getCustomItemData(entry).priceAt(1).has_value()
                                                : getCustomEquipData(entry).priceAt(1).has_value();
    if (!known) return "image/custom/0.png";
    return fmt::format("image/custom/{}{}.png", kind == CustomKind::item ? "i" : "", entry);
}

void payForCustom(Game& game, CustomsColumn column, int price, LedgerCase reason, LedgerRow ledgerRow,
                  Callback onPaid) {
    game.loading.playFunc();
    const LedgerEntry payment = changeDiamonds(game, -price, reason);
    const Callback stopWaiting = [&game] { game.loading.stopFunc(); };
    const bool first = ledgerRow == LedgerRow::beforeOnPaid;
    // Each case puts onPaid into just one of the two callbacks, so the caller is not told twice,
    // and the indicator is stopped before it.
    const Callback beforeLedger = first ? stopWaiting : [stopWaiting, onPaid] {
        stopWaiting();
        onPaid();
    };
    const Callback afterLedger = first ? onPaid : Callback{};
    const Callback savePayment = [&game, payment, beforeLedger, afterLedger] {
        saveBalance(game, payment, beforeLedger, {}, Accept::Update, afterLedger);
    };
    saveCustoms(game, {column}, orNetworkError(game, Accept::InsertOrUpdate, savePayment));
}

} // namespace pebpeb
