#pragma once

#include "catalogue/display_order.h"
#include "catalogue/entry_number.h"
#include "catalogue/translated.h"

#include <string_view>
#include <vector>

namespace pebpeb {

/// A pack of food. The catalogue is carried with the game and read by nothing.
struct FoodData {
    EntryNumber no;
    std::string_view name; ///< in the language that was asked for
    Translated names;      ///< in all three
    std::string_view name_en;
    int pow = 0;
    int par = 0;
    int price = 0; ///< -1 for the one food without a price
    int plus = 0;
};

/// A number that names no food gives a record that holds only `no`.
FoodData getFoodData(EntryNumber no, Language language = Language::ja);

std::vector<int> getFoodData(DisplayOrder);

} // namespace pebpeb
