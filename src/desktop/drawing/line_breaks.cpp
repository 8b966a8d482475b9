#include "desktop/drawing/line_breaks.h"

#include <algorithm>

namespace pebpeb::desktop {
namespace {

constexpr std::u32string_view neverFirst = U",.:;!?%)]}、。，．・：；！？％）］｝〕〉》」』】〗’”…‥ー〜～々ゝゞヽヾ"
                                           U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view neverLast = U"([{（［｛〔〈《「『【〖‘“¥￥";

/// From here on Unicode holds the scripts that are written without spaces.
constexpr char32_t firstIdeographic = 0x2E80;

/// Keeps rounding from pushing out a character that fits exactly.
constexpr double tolerance = 1e-6;

/// How many characters of a paragraph go on its first line: at least one.
std::size_t firstLineLength(std::u32string_view text, double width, const std::function<double(char32_t)>& advanceOf) {
    double used = 0;
    std::size_t lastChance = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at > 0 && mayBreakBetween(text[at - 1], text[at])) lastChance = at;
        used += advanceOf(text[at]);
        // Spaces may hang over the edge, since nobody sees them.
        if (used > width + tolerance && text[at] != ' ' && at > 0) return lastChance > 0 ? lastChance : at;
    }
    return text.size();
}

} // namespace

bool mayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ') return false;
    if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos) return false;
    return before == ' ' || before >= firstIdeographic || after >= firstIdeographic;
}

std::vector<std::u32string> breakLines(std::u32string_view text, double width,
                                       const std::function<double(char32_t)>& advanceOf) {
    std::vector<std::u32string> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::u32string_view paragraph = text.substr(start, end - start);
        do {
            const std::size_t length = width > 0 ? firstLineLength(paragraph, width, advanceOf) : paragraph.size();
            lines.emplace_back(paragraph.substr(0, length));
            paragraph.remove_prefix(length);
        } while (!paragraph.empty());
        start = end + 1;
    }
    return lines;
}

} // namespace pebpeb::desktop
