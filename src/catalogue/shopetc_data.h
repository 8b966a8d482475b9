#pragma once

#include "catalogue/display_order.h"
#include "catalogue/entry_number.h"
#include "catalogue/translated.h"

#include <optional>
#include <string_view>
#include <vector>

namespace pebpeb {

enum class ShopetcCase {
    none,
    iap,    ///< a pack of diamonds from the store
    change, ///< an exchange of diamonds for points
};

/// An extra on sale in a shop. The catalogue is carried with the game and read by nothing.
struct ShopetcData {
    EntryNumber no;
    std::string_view name; ///< in the language that was asked for
    Translated names;      ///< in all three
    std::string_view name_en;
    ShopetcCase saleCase = ShopetcCase::none;
    std::optional<int> price; ///< the diamonds that an exchange takes
    std::optional<int> pt;    ///< the points that it gives
};

/// A number that names no extra gives a record that holds only `no`.
ShopetcData getShopetcData(EntryNumber no, Language language = Language::ja);

std::vector<int> getShopetcData(DisplayOrder);

} // namespace pebpeb
