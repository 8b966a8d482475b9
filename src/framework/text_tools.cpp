/*
 * Splits text and reads numbers from it.
 */
#include "framework/text_tools.h"

#include "catalogue/entry_number.h"

#include <cmath>

namespace pebpeb {

std::vector<std::string> explode(std::string_view separator, std::string_view text) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b". An empty separator would be found at 0 forever, so it yields
    // the whole text as one piece.
    for (auto found = text.find(separator); !separator.empty() && found != text.npos; found = text.find(separator)) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::optional<double> toNumber(std::string_view text) {
    const std::optional<double> number = EntryNumber{text}.value();
    // Infinities and NaN count as no number.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

} // namespace pebpeb
