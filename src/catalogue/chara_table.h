#pragma once

#include "catalogue/translated.h"

#include <array>
#include <span>

namespace pebpeb {

/// What a designer sets for each creature; chara_data completes it to a record.
struct CharaRow {
    /// Stands in for the radius of a creature whose body is an outline.
    static constexpr int outline = 0;

    int no;
    std::array<int, 10> frames; ///< frame numbers in the order of the animation; the unused places are 0
    int animFPS;
    int radius;
    double soft;
    int spMax;
    Translated names;
};

/// One row for each creature, in the order of their numbers.
std::span<const CharaRow> charaRows();

} // namespace pebpeb
