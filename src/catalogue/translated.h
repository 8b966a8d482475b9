#pragma once

#include "catalogue/language.h"

#include <string_view>

namespace pebpeb {

/// One fixed wording in each of the three languages.
struct Translated {
    std::string_view ja;
    std::string_view zHs;
    std::string_view zHt;

    /// The wording in a language, or the Japanese where that language has none.
    constexpr std::string_view in(Language language) const {
        if (language == Language::zHs && !zHs.empty()) return zHs;
        if (language == Language::zHt && !zHt.empty()) return zHt;
        return ja;
    }
};

} // namespace pebpeb
