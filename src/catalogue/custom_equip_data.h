#pragma once

#include "catalogue/display_order.h"
#include "catalogue/entry_number.h"
#include "catalogue/phrase.h"
#include "catalogue/spawn_code.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pebpeb {

/// What a piece of equipment does to a round, by its `affect` at the owned level.
enum class EquipEffect {
    none,
    pebAppear,  ///< multiplies the spawn weight of `caseNo`
    pebScore,   ///< multiplies the base score of the creature `caseNo`
    addTimer,   ///< adds seconds to the round
    feverGauge, ///< takes points off what fills the fever gauge
};

/// The signs that are shown before an effect's value.
inline constexpr std::string_view timesSign = "×";
inline constexpr std::string_view plusSign = "＋";

/// The record of one piece of equipment, which is bought level by level.
struct CustomEquipData {
    EntryNumber no;
    std::string name;    ///< in the language that was asked for
    Phrase names;        ///< in all three
    std::string name_en; ///< the Japanese, for want of an English one

    std::vector<int> price;      ///< diamonds for each level
    std::string_view affectCase; ///< `timesSign` or `plusSign`
    std::vector<double> affect;  ///< the effect's value at each level

    EquipEffect effectCase = EquipEffect::none;
    std::optional<SpawnCode> caseNo; ///< what `pebAppear` and `pebScore` act on
    int open = 0;                    ///< the proficiency level from which the shop offers it

    /// The values of a level, counted from 1; nothing for a level that the piece does not have.
    std::optional<int> priceAt(EntryNumber level) const;
    std::optional<double> affectAt(EntryNumber level) const;
};

/// A piece's record. A number that names none, such as the 0 of an empty slot, gives a record that holds only `no`.
CustomEquipData getCustomEquipData(EntryNumber no, Language language = Language::ja);

/// The pieces in the order in which they come on offer.
std::vector<int> getCustomEquipData(DisplayOrder);

} // namespace pebpeb
