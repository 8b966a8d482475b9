#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pebpeb::wire {

/// The number that the whole text spells in decimal, with or without a minus sign; nothing beyond 64 bits.
inline std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

} // namespace pebpeb::wire
