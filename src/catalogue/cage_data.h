#pragma once

#include "catalogue/display_order.h"
#include "catalogue/entry_number.h"
#include "catalogue/translated.h"

#include <string_view>
#include <vector>

namespace pebpeb {

/// The container in which every round is played, and the only one with an outline.
inline constexpr int beakerNo = 1;

/// The record of one container. Places are in screen units.
struct CageData {
    /// Where creatures are put back in: at any x from `left` to `right`, both included.
    struct Mouth {
        int left = 0;
        int right = 0;
        int y = 0;
    };
    struct Place {
        int x = 0;
        int y = 0;
    };

    EntryNumber no;
    Mouth mouth;
    bool front = false; ///< whether a second picture is drawn over the creatures

    // The rest is carried with the data and read by nothing.
    std::string_view name; ///< in the language that was asked for
    Translated names;      ///< in all three
    std::string_view name_en;
    int price = 0;
    std::vector<int> environ;
    int lv = 0;
    Place reset;
};

/// A container's record. A number that names none gives a record that holds only `no`.
CageData getCageData(EntryNumber no, Language language = Language::ja);

/// The containers by level and, within a level, by price.
std::vector<int> getCageData(DisplayOrder);

} // namespace pebpeb
