#pragma once

#include "catalogue/display_order.h"
#include "catalogue/entry_number.h"
#include "catalogue/phrase.h"
#include "catalogue/spawn_code.h"

#include <optional>
#include <string>
#include <vector>

namespace pebpeb {

/// The record of one start item, which puts a thing into the container as a round begins. Its only level is 1.
struct CustomItemData {
    EntryNumber no;
    std::string name;    ///< in the language that was asked for
    Phrase names;        ///< in all three
    std::string name_en; ///< the Japanese, for want of an English one

    std::vector<int> price;    ///< diamonds to acquire it, by level
    std::vector<int> usePrice; ///< diamonds that each round takes for it, by level

    std::string affect; ///< the description, in the same three forms as the name
    Phrase affects;
    std::string affect_en;

    std::optional<SpawnCode> caseNo; ///< the thing that it puts in
    int open = 0;                    ///< the proficiency level from which the shop offers it

    /// The prices of a level; nothing for a level that the item does not have.
    std::optional<int> priceAt(EntryNumber level) const;
    std::optional<int> usePriceAt(EntryNumber level) const;
};

/// An item's record. A number that names none, such as the 0 of an empty slot, gives a record that holds only `no`.
CustomItemData getCustomItemData(EntryNumber no, Language language = Language::ja);

/// The items that are paid by the round, then those that are bought for good.
std::vector<int> getCustomItemData(DisplayOrder);

} // namespace pebpeb
