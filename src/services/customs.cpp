#include "services/customs.h"

#include "catalogue/custom_equip_data.h"
#include "catalogue/custom_item_data.h"
#include "framework/game.h"

#include <fmt/core.h>

namespace pebpeb {

CustomsHalf halfOf(Customs& customs, CustomKind kind) {
    if (kind == CustomKind::equip) {
        return {customs.equiplv, customs.equip, customs.equipset, CustomsColumn::equiplv, CustomsColumn::equip};
    }
    return {customs.itemlv, customs.item, customs.itemset, CustomsColumn::itemlv, CustomsColumn::item};
}

std::string customImage(CustomKind kind, int entry) {
    const bool known = kind == CustomKind::item ? getCustomItemData(entry).priceAt(1).has_value()
                                                : getCustomEquipData(entry).priceAt(1).has_value();
    if (!known) return "image/custom/0.png";
    return fmt::format("image/custom/{}{}.png", kind == CustomKind::item ? "i" : "", entry);
}

void payForCustom(Game& game, CustomsColumn column, int price, LedgerCase reason, Callback onPaid) {
    game.loading.playFunc();
    const LedgerEntry payment = changeDiamonds(game, -price, reason);
    const Callback finish = [&game, onPaid = std::move(onPaid)] {
        game.loading.stopFunc();
        onPaid();
    };
    const Callback savePayment = [&game, payment, finish] { saveBalance(game, payment, finish); };
    saveCustoms(game, {column}, orNetworkError(game, Accept::InsertOrUpdate, savePayment));
}

} // namespace pebpeb
