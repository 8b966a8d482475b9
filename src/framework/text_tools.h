#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pebpeb {

/// The pieces of the text between the separators, the empty ones too.
std::vector<std::string> explode(std::string_view separator, std::string_view text);

inline std::vector<std::string> split(std::string_view text, std::string_view separator) {
    return explode(separator, text);
}

/// The finite decimal number that the text holds, with nothing but blanks around it.
std::optional<double> toNumber(std::string_view text);

} // namespace pebpeb
