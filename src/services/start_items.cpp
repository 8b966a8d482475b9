/*
 * Collects what the item slots bring into a round, and charges the balance slot by slot, so
 * earlier slots are served first.
 */
#include "services/start_items.h"

#include "catalogue/custom_item_data.h"

namespace pebpeb {

StartItems takeStartItems(Customs& customs, std::int64_t& diamond) {
    StartItems taken;
    for (std::size_t index = 0; index < customs.itemset.size(); ++index) {
        int& slot = customs.itemset.at(index);
        const CustomItemData item = getCustomItemData(slot);
        if (!item.caseNo) continue;

        const auto owned = customs.item.find(slot);
        const int price = owned == customs.item.end() ? 0 : item.usePriceAt(owned->second).value_or(0);
        if (price > 0) {
            // Later, cheaper items still get their turn: with 100 diamonds and prices of 80, 50
            // and 20, the first and third are taken.
            if (diamond < price) continue;
            diamond -= price;
            slot = 0;
            taken.paid = true;
        }
        taken.things.push_back(*item.caseNo);
        taken.slots.push_back(index);
    }
    return taken;
}

} // namespace pebpeb
