#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pebpeb::desktop {

/// Whether a line may end between two characters.
bool mayBreakBetween(char32_t before, char32_t after);

/// Cuts a text into lines at its line feeds and, given a `width` above 0, wherever the next character would not fit.
/// Words stay whole, no line begins with closing punctuation or a small kana and none ends with an opening bracket,
/// unless the line holds no other place to break.
std::vector<std::u32string> breakLines(std::u32string_view text, double width,
                                       const std::function<double(char32_t)>& advanceOf);

} // namespace pebpeb::desktop
