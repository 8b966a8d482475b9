#pragma once

#include "wire/bad_request.h"
#include "wire/where.h"

#include <string>
#include <vector>

namespace pebpeb::wire {

/// A WhereText as a tree.
struct Filter {
    enum class Kind { All, Any, Equal, NotEqual, Greater, AtMost }; ///< AtMost has no written form.

    Kind kind = Kind::All;
    std::vector<Filter> parts; ///< Of All and Any. All without parts lets every row through.
    std::string column;        ///< Of a comparison.
    std::string value;         ///< Of a comparison, without its quotes.

    bool isComparison() const { return kind != Kind::All && kind != Kind::Any; }
};

/// Well above what the game sends: three levels of parentheses, and a list of 100 senders.
inline constexpr int deepestFilter = 8;
inline constexpr int mostComparisons = 256;

/// LIKE is read as equality: it has no wildcards. Throws BadRequest.
Filter parseFilter(const WhereText& where);

} // namespace pebpeb::wire
