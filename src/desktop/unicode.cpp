/*
 * Turns UTF-8 into code points fit to be shown, taking one character at a time off the front of
 * the text, and turns code points back into UTF-8 without filtering them.
 */
#include "desktop/unicode.h"

#include "wire/utf8.h"

namespace pebpeb::desktop {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

char32_t takeCharacter(std::string_view& text) {
    const std::string_view bytes = text.substr(0, wire::utf8charbytes(text));
    // Only the first byte of a malformed sequence is given up, so a good character right after it
    // is still found.
    if (!wire::isValidUtf8(bytes)) {
        text.remove_prefix(1);
        return replacementCharacter;
    }
    text.remove_prefix(bytes.size());
    // The mask strips the length bits from the first byte. For E3 81 82 it is 0x0F, which leaves
    // 3; the next two bytes add six bits each, giving 0xC1 and then 0x3042.
    char32_t character = bytes.front() & (bytes.size() == 1 ? 0x7F : 0x7F >> bytes.size());
    for (const char byte : bytes.substr(1)) character = character << 6 | (byte & 0x3F);
    return character;
}

bool isInvisible(char32_t c) {
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    const bool control = (c < ' ' && c != '\n') || within(0x7F, 0x9F);
    const bool format = c == 0x061C || within(0x200B, 0x200F) || within(0x2028, 0x202E) || within(0x2060, 0x206F);
    const bool selector = within(0xFE00, 0xFE0F) || c == 0xFEFF || within(0xE0000, 0xE01EF);
    return control || format || selector;
}

} // namespace

std::u32string showableCharacters(std::string_view utf8) {
    std::u32string characters;
    while (!utf8.empty()) {
        const char32_t character = takeCharacter(utf8);
        // The tab itself is dropped by the next line, being a control.
        if (character == '\t') characters += ' ';
        if (!isInvisible(character)) characters += character;
    }
    return characters;
}

std::string toUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t c : characters) {
        const int following = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        // Only the low byte survives the cast. U+3042 has two following bytes, so the mark ends in
        // 0xE0, and with the top bits, 3, the first byte is 0xE3.
        const char32_t lengthMark = following == 0 ? 0 : 0xFF80 >> following;
        text += static_cast<char>(lengthMark | c >> 6 * following);
        for (int rest = following - 1; rest >= 0; --rest) text += static_cast<char>(0x80 | (c >> 6 * rest & 0x3F));
    }
    return text;
}

} // namespace pebpeb::desktop
