#pragma once

#include "catalogue/language.h"
#include "framework/view.h"

namespace pebpeb {

/// A piece of equipment or a start item, as the upgrade shop offers it to one player.
struct ShopEntry {
    struct NextLevel {
        int price = 0;
        std::string title;
        std::string effect;
    };

    CustomKind kind = CustomKind::equip;
    int no = 0;
    /// 0 while it is not owned.
    int level = 0;
    /// The proficiency level that it needs.
    int open = 0;
    /// Only equipment counts as being in a slot.
    bool inUse = false;
    std::string listName;
    std::string listAffect;
    /// Nothing at the last level.
    std::optional<NextLevel> next;
};

/// All entries of a kind, in the order of the list.
std::vector<ShopEntry> shopEntries(const Customs& customs, CustomKind kind, Language language);

/// Puts an entry into the first free slot that is unlocked, and tells whether it did. A start item may fill several
/// slots, a piece of equipment only one.
bool fillSlot(Customs& customs, CustomKind kind, int no);

} // namespace pebpeb
