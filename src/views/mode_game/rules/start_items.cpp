/*
 * Collects the things that the item slots bring into a round and takes their price from the
 * diamonds, slot by slot.
 */
#include "views/mode_game/rules/start_items.h"

#include "catalogue/custom_item_data.h"

namespace pebpeb::mode_game {

StartItems takeStartItems(Customs& customs, std::int64_t& diamond) {
    StartItems taken;
    for (int& slot : customs.itemset) {
        const CustomItemData item = getCustomItemData(slot);
        if (!item.caseNo) continue;

        const auto owned = customs.item.find(slot);
        const int price = owned == customs.item.end() ? 0 : item.usePriceAt(owned->second).value_or(0);
        if (price > 0) {
            // An item too dear stays in its slot, and a cheaper one after it can still be bought.
            if (diamond < price) continue;
            diamond -= price;
            slot = 0;
            taken.paid = true;
        }
        taken.things.push_back(*item.caseNo);
    }
    return taken;
}

} // namespace pebpeb::mode_game
