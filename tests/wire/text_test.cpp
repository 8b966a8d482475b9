/*
 * These tests pin down the text helpers behind the wire format: percent escaping, UTF-8 counting,
 * cutting and validation, and the character class checks. Each expectation stands alone and shares
 * no state.
 */
#include "wire/escape.h"
#include "wire/utf8.h"

#include <gtest/gtest.h>

namespace pebpeb::wire {
namespace {

TEST(Escape, LeavesOnlyLettersAndDigits) {
    EXPECT_EQ(escape("a b+1.7"), "a+b%2B1%2E7");
    EXPECT_EQ(escape("x-y_z~*"), "x%2Dy%5Fz%7E%2A");
    EXPECT_EQ(escape("あ"), "%E3%81%82");
    // Each line feed gains a %0D of its own, even after a carriage return: "\r\n" becomes %0D,
    // then %0D%0A.
    EXPECT_EQ(escape("\n\r\n"), "%0D%0A%0D%0D%0A");
}

TEST(Escape, IsUndoneForEveryByteButTheLineFeed) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '\n') bytes += static_cast<char>(byte);
    }
    EXPECT_EQ(unescape(escape(bytes)), bytes);
    EXPECT_EQ(unescape("%e3%81%82"), "あ");
}

TEST(Escape, MalformedEscapesAreNotGuessedAt) {
    for (const char* text : {"%", "a%4", "%4G", "%G4", "%-1", "%+1", "% 1"}) EXPECT_FALSE(unescape(text)) << text;
}

TEST(Utf8, CountsCharactersEvenInMalformedText) {
    EXPECT_EQ(utf8len(""), 0);
    EXPECT_EQ(utf8len("aéあ😀"), 4);
    // The stray bytes 81 and 82 count as one character each, and the cut-off E3 81 as one more.
    EXPECT_EQ(utf8len("\x81\x82\xE3\x81"), 3);
    EXPECT_EQ(utf8charbytes("aあ", 2), 3);
    EXPECT_EQ(utf8charbytes("aあ", 3), 1);
}

TEST(Utf8, CutsAndReplacesWholeCharacters) {
    EXPECT_EQ(utf8sub("あいうえお", 2, 3), "いう");
    EXPECT_EQ(utf8sub("あいうえお", -2), "えお");
    EXPECT_EQ(utf8sub("あいうえお", -9, 9), "あいうえお");
    EXPECT_EQ(utf8sub("あいうえお", 3, 2), "");
    // The "a" put in for "あ" is not replaced again by the second pair.
    EXPECT_EQ(utf8replace("あbあ", {{"あ", "a"}, {"a", "!"}}), "aba");
}

TEST(Utf8, TellsWellFormedTextFromTheRest) {
    // The last two characters are U+D7FF and U+10FFFF, the edges just before the surrogates and
    // the end of Unicode.
    EXPECT_TRUE(isValidUtf8("aéあ😀\xED\x9F\xBF\xF4\x8F\xBF\xBF"));
    for (const char* text : {"\x80", "\xE3\x81", "\xE3\x81z", "\xC0\xAF", "\xE0\x80\xAF", "\xF0\x80\x80\xAF",
                             "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(isValidUtf8(text)) << escape(text);
    }
}

TEST(CharacterClasses, NameTheFirstByteOutside) {
    EXPECT_TRUE(isHanAlphaNum("0123"));
    EXPECT_TRUE(isHanAlphaNum(""));
    EXPECT_EQ(isHanAlphaNum("12ab").firstOther, "a");
    EXPECT_TRUE(isHanAlpha("ab12"));
    EXPECT_EQ(isHanAlpha("a b").firstOther, " ");
}

} // namespace
} // namespace pebpeb::wire
