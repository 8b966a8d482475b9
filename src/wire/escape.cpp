/*
 * Encodes text as web forms do, and decodes it byte by byte, so a line feed that makes the round
 * trip comes back as CR LF.
 */
#include "wire/escape.h"

#include "wire/utf8.h"

#include <charconv>

namespace pebpeb::wire {

std::string escape(std::string_view text) {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // Where `char` is signed, a byte from 0x80 up would be negative and give a wrong index
        // into `hexDigits`.
        const auto byte = static_cast<unsigned char>(c);
        if (isAsciiLetter(c) || isAsciiDigit(c)) {
            escaped += c;
        } else if (c == ' ') {
            escaped += '+';
        } else if (c == '\n') {
            escaped += "%0D%0A";
        } else {
            escaped += {'%', hexDigits[byte / 16], hexDigits[byte % 16]};
        }
    }
    return escaped;
}

std::optional<std::string> unescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            plain += text[at] == '+' ? ' ' : text[at];
            continue;
        }
        // Near the end this holds fewer than two characters, so the count below falls short and a
        // text ending in "%4" is refused.
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned char byte = 0;
        const char* stop = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
        if (stop - digits.data() != 2) return std::nullopt;
        plain += static_cast<char>(byte);
        at += 2;
    }
    return plain;
}

} // namespace pebpeb::wire
