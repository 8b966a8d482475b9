#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pebpeb::wire {

/// Percent-encodes every byte but ASCII letters and digits. A space becomes "+" and a line feed becomes CR LF.
std::string escape(std::string_view text);

/// Undoes the encoding of web forms; nothing when a "%" is not followed by two hexadecimal digits.
std::optional<std::string> unescape(std::string_view text);

} // namespace pebpeb::wire
