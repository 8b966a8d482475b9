/*
 * Walks UTF-8 text one character at a time. `takeCharacter` cuts a character off the front, as
 * long as its first byte announces, and the functions that count, cut, replace and validate loop
 * on it until the text is used up. Only validation examines the bytes that follow.
 */
#include "wire/utf8.h"

#include <algorithm>

namespace pebpeb::wire {
namespace {

std::size_t announcedLength(char first) {
    const auto byte = static_cast<unsigned char>(first);
    // 0xC0 and 0xC1 could only start over-long forms, and bytes from 0xF5 would pass U+10FFFF, so
    // they fall through to 1.
    if (byte >= 0xC2 && byte <= 0xDF) return 2;
    if (byte >= 0xE0 && byte <= 0xEF) return 3;
    if (byte >= 0xF0 && byte <= 0xF4) return 4;
    return 1;
}

std::string_view takeCharacter(std::string_view& text) {
    // The text must not be empty, as `front` needs a byte. `substr` stops at the end of the text,
    // so a cut-off last character comes out shorter than announced.
    const std::string_view character = text.substr(0, announcedLength(text.front()));
    text.remove_prefix(character.size());
    return character;
}

bool isWellFormed(std::string_view character) {
    const auto byte = [character](std::size_t at) { return static_cast<unsigned char>(character[at]); };
    if (character.size() != announcedLength(character.front())) return false;
    // A stray continuation byte also has length 1, but is 0x80 or more and fails here.
    if (character.size() == 1) return byte(0) < 0x80;

    for (std::size_t at = 1; at < character.size(); ++at) {
        if ((byte(at) & 0xC0) != 0x80) return false;
    }
    switch (byte(0)) {
    case 0xE0: return byte(1) >= 0xA0; // not over-long
    case 0xED: return byte(1) < 0xA0;  // no surrogate
    case 0xF0: return byte(1) >= 0x90; // not over-long
    case 0xF4: return byte(1) < 0x90;  // at most U+10FFFF
    default: return true;
    }
}

ClassTest testClass(std::string_view text, bool (*belongs)(char)) {
    const auto other = std::ranges::find_if_not(text, belongs);
    // Even a NUL byte makes a string of length 1, so an empty `firstOther` can only mean success.
    return other == text.end() ? ClassTest{} : ClassTest{std::string(1, *other)};
}

} // namespace

int utf8charbytes(std::string_view text, int position) {
    if (position < 1 || position > std::ssize(text)) return 1;
    return static_cast<int>(announcedLength(text[position - 1]));
}

int utf8len(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) takeCharacter(text);
    return length;
}

std::string utf8sub(std::string_view text, int first, int last) {
    const int length = utf8len(text);
    // With 5 characters, -1 becomes 5 and -2 becomes 4. A start still below 1 acts as 1, because
    // the loop begins there.
    if (first < 0) first += length + 1;
    if (last < 0) last += length + 1;

    std::string part;
    for (int position = 1; position <= std::min(last, length); ++position) {
        const std::string_view character = takeCharacter(text);
        if (position >= first) part += character;
    }
    return part;
}

std::string utf8replace(std::string_view text, const std::map<std::string, std::string, std::less<>>& replacements) {
    std::string replaced;
    while (!text.empty()) {
        const std::string_view character = takeCharacter(text);
        const auto found = replacements.find(character);
        replaced += found == replacements.end() ? character : found->second;
    }
    return replaced;
}

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!isWellFormed(takeCharacter(text))) return false;
    }
    return true;
}

ClassTest isHanAlpha(std::string_view text) {
    return testClass(text, [](char c) { return isAsciiLetter(c) || isAsciiDigit(c); });
}

ClassTest isHanAlphaNum(std::string_view text) {
    return testClass(text, isAsciiDigit);
}

} // namespace pebpeb::wire
