#include "services/player_name.h"

#include "wire/utf8.h"

namespace pebpeb {
namespace {

constexpr int longestName = 10;

// UTF-8 sorts as its code points do, so ranges of characters can be told without decoding them.

bool isControl(std::string_view character) {
    return character < " " || (character >= "\x7F" && character <= "\xC2\x9F") || character == "\u2028" ||
           character == "\u2029";
}

bool steersDirection(std::string_view character) {
    // The three marks, the embeddings and overrides, and the isolates. As bytes they cannot turn this file around.
    return character == "\xD8\x9C" || character == "\xE2\x80\x8E" || character == "\xE2\x80\x8F" ||
           (character >= "\xE2\x80\xAA" && character <= "\xE2\x80\xAE") ||
           (character >= "\xE2\x81\xA6" && character <= "\xE2\x81\xA9");
}

} // namespace

std::string showableName(std::string_view name) {
    std::string shown;
    for (int count = 0; count < longestName && !name.empty(); ++count) {
        const std::string_view character = name.substr(0, static_cast<std::size_t>(wire::utf8charbytes(name)));
        name.remove_prefix(character.size());
        if (!wire::isValidUtf8(character) || steersDirection(character)) continue;
        shown += isControl(character) ? " " : character;
    }
    return shown;
}

Node drawName(Node parent, std::string_view name, const TextStyle& style, double width) {
    return shrinkToWidth(drawText(parent, showableName(name), style), width);
}

} // namespace pebpeb
