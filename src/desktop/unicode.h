#pragma once

#include <string>
#include <string_view>

namespace pebpeb::desktop {

/// The characters of a text that can be shown, and its line feeds. Each malformed byte becomes U+FFFD and a tab a
/// space; controls, joiners and direction marks are left out, so no text can disturb what stands beside it.
std::u32string showableCharacters(std::string_view utf8);

std::string toUtf8(std::u32string_view characters);

} // namespace pebpeb::desktop
