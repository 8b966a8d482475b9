#pragma once

#include "catalogue/display_order.h"
#include "catalogue/entry_number.h"
#include "catalogue/translated.h"

#include <string_view>
#include <vector>

namespace pebpeb {

/// A room, which is a background for the container. The catalogue is carried with the game and read by nothing.
struct BgData {
    EntryNumber no;
    std::string_view name; ///< in the language that was asked for
    Translated names;      ///< in all three
    std::string_view name_en;
    int price = 0;
    std::vector<int> environ; ///< environment codes, as in recipes and containers
    int lv = 0;
};

/// A number that names no room gives a record that holds only `no`.
BgData getBgData(EntryNumber no, Language language = Language::ja);

/// The rooms by level and, within a level, by price.
std::vector<int> getBgData(DisplayOrder);

} // namespace pebpeb
