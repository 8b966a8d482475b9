#pragma once

#include "catalogue/display_order.h"
#include "catalogue/entry_number.h"
#include "catalogue/translated.h"

#include <string_view>
#include <vector>

namespace pebpeb {

/// The title of a help page. The catalogue is carried with the game and read by nothing.
struct HelpData {
    EntryNumber no;
    std::string_view title;    ///< in the language that was asked for
    Translated titles;         ///< in all three
    std::string_view title_en; ///< the Japanese, for want of an English one
};

/// A number that names no page gives a record that holds only `no`.
HelpData getHelpData(EntryNumber no, Language language = Language::ja);

std::vector<int> getHelpData(DisplayOrder);

} // namespace pebpeb
