#pragma once

#include "catalogue/translated.h"

#include <string>

namespace pebpeb {

/// A wording that is built around one word, in each of the three languages.
struct Phrase {
    Translated before;
    Translated word;
    Translated after;

    std::string in(Language language) const {
        return std::string{before.in(language)}.append(word.in(language)).append(after.in(language));
    }
};

} // namespace pebpeb
