#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

// Positions count from 1. Only `isValidUtf8` looks past the first byte of a character, so counting never stops on
// malformed text.
namespace pebpeb::wire {

constexpr bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// The length, 1 to 4, that the byte at `position` announces. Any byte that starts no character counts as 1.
int utf8charbytes(std::string_view text, int position = 1);

/// The number of characters.
int utf8len(std::string_view text);

/// The characters from `first` to `last`. A negative position counts from the end.
std::string utf8sub(std::string_view text, int first, int last = -1);

/// The text with each character that the map holds replaced by the map's text.
std::string utf8replace(std::string_view text, const std::map<std::string, std::string, std::less<>>& replacements);

/// Whether the text is well-formed: no stray, cut-off or over-long sequence, no surrogate, nothing past U+10FFFF.
bool isValidUtf8(std::string_view text);

/// The outcome of a character-class test: true when every byte is in the class.
struct ClassTest {
    std::string firstOther; ///< The first byte outside the class; empty when there is none.

    explicit operator bool() const { return firstOther.empty(); }
};

/// Tests that every byte is an ASCII letter or digit.
ClassTest isHanAlpha(std::string_view text);

/// Tests that every byte is an ASCII digit.
ClassTest isHanAlphaNum(std::string_view text);

} // namespace pebpeb::wire
