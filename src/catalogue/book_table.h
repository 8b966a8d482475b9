/*
 * Gives the field guide's wording for one language as views that own no text.
 */
#pragma once

#include <span>
#include <string_view>

namespace pebpeb {

struct BookRow {
    int no;
    std::string_view description;
};

/// The field guide's words in one language.
struct BookEdition {
    std::string_view className;
    std::string_view basicOrder;
    std::string_view mutationOrder;
    std::string_view evolutionOrder;
    std::string_view familySuffix;
    std::string_view genusSuffix;
    // The array behind this must outlive each edition that points at it.
    std::span<const BookRow> rows;
};

BookEdition bookJa();
BookEdition bookZHs();
BookEdition bookZHt();

} // namespace pebpeb
