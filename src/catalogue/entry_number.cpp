/*
 * Reads numbers out of stored texts and narrows them to whole ones that can pick a table row;
 * whatever does not qualify becomes an empty optional.
 */
#include "catalogue/entry_number.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace pebpeb {

std::optional<int> EntryNumber::whole() const {
    if (!value_ || std::trunc(*value_) != *value_) return std::nullopt;
    // Casting a double beyond the range of `int` is undefined, so this comes before the cast; it
    // also stops infinity, which passes the whole-number test.
    if (std::abs(*value_) > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*value_);
}

std::optional<double> EntryNumber::read(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto start = text.find_first_not_of(blanks);
    if (start == std::string_view::npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(blanks) + 1;

    double number = 0;
    const auto [stop, error] = std::from_chars(text.data() + start, end, number);
    // from_chars also reads the words "inf" and "nan".
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

} // namespace pebpeb
