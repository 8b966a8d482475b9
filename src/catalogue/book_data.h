#pragma once

#include "catalogue/entry_number.h"
#include "catalogue/language.h"

#include <optional>
#include <string>

namespace pebpeb {

/// A creature's page in the field guide, which is carried with the data and shown by no view.
struct BookEntry {
    std::string className;
    std::string order;       ///< how the creature is born
    std::string family;      ///< after the basic kind from which it descends
    std::string genus;       ///< after the creature itself
    std::string description; ///< one or more lines

    bool operator==(const BookEntry&) const = default;
};

/// Nothing for a number that names no creature.
std::optional<BookEntry> getBookData(EntryNumber no, Language language);

} // namespace pebpeb
