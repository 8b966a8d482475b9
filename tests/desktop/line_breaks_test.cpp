/*
 * Checks where text breaks into lines and which characters survive from raw bytes. Both tests send
 * their text through showableCharacters and turn the result back with toUtf8, so the tables hold
 * plain strings. Line widths are measured with one unit to a character, which makes a width a
 * count of characters.
 */
#include "desktop/drawing/line_breaks.h"
#include "desktop/unicode.h"

#include <gtest/gtest.h>

namespace pebpeb::desktop {
namespace {

/// The lines joined by bars, where every character is one wide.
std::string broken(std::string_view text, double width) {
    std::string joined;
    for (const auto& line : breakLines(showableCharacters(text), width, [](char32_t) { return 1.0; })) {
        joined += toUtf8(line) + '|';
    }
    return joined;
}

TEST(LineBreaks, FallWhereAReaderExpectsThem) {
    // Width 0 breaks at line feeds alone, while 0.5 still puts one character on a line. At width 7
    // "one two " keeps its eighth character, since a trailing space takes no room.
    const struct {
        std::string text;
        double width;
        std::string lines;
    } cases[] = {
        {"", 4, "|"},
        {"ab\n\ncd\n", 0, "ab||cd||"},
        {"あいうえおか", 3, "あいう|えおか|"},
        {"あいう。えお", 3, "あい|う。え|お|"},
        {"あいちょっと", 4, "あい|ちょっと|"},
        {"选择「开始」吧", 3, "选择|「开|始」吧|"},
        {"one two three", 7, "one two |three|"},
        {"あとScore2500点", 9, "あと|Score2500|点|"},
        {"abcdefg", 3, "abc|def|g|"},
        {"。。。", 2, "。。|。|"},
        {"あい", 0.5, "あ|い|"},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(broken(text, width), lines);
}

TEST(Unicode, KeepsWhatCanBeShownAndMarksWhatIsMalformed) {
    // A mark stands for one malformed byte, so e3 81 gives two. The length 5 keeps the string from
    // ending at its zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"aé語😀", "aé語😀"},
        {"a\xff"
         "b",
         "a�b"},
        {"\xe3\x81", "��"},
        {"\xe3"
         "ab",
         "�ab"},
        {"\xc0\xaf\xed\xa0\x80", "�����"},
        {std::string{"a\0\r\tb", 5}, "a b"},
        {toUtf8(std::u32string{0x202E, 'a', 0x200F, 0x200D, 0xFE0F}), "a"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(toUtf8(showableCharacters(text)), shown);
}

} // namespace
} // namespace pebpeb::desktop
