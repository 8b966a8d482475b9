/*
 * Checks how getTextData puts values in place of the marks {1} and {2}, and that the table behind
 * it is complete. Some tests compare whole results for chosen texts, while others walk each number
 * below textCount or each language, so a new row in the table is covered without a new test.
 */
#include "catalogue/text_data.h"
#include "catalogue/text_table.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pebpeb {
namespace {

bool holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

TEST(TextData, SplicesValuesWhereEachLanguagePutsThem) {
    EXPECT_EQ(getTextData(Language::ja, Text::PresentFromPlayer, "はな", 3), "はなからハートが3ｺ届きました！");
    EXPECT_EQ(getTextData(Language::zHs, Text::PresentFromPlayer, std::string{"はな"}, 3), "はな送来爱心3颗");
    EXPECT_EQ(getTextData(Language::zHt, Text::MissionCatchInRound, "咘小紅", 15), "1次採取作業中採取咘小紅15只");
    // The number does not fit in 32 bits, so a value narrowed to int on its way would show here.
    EXPECT_EQ(getTextData(Language::ja, Text::PlayerCard, 9'876'543'210, "A"), "ID:9876543210\nプレイヤー名:A");
}

TEST(TextData, CopesWithMissingAndSurplusValues) {
    // A mark without a value leaves nothing behind, so ｺ follows を directly.
    EXPECT_EQ(getTextData(Language::ja, Text::LoginBonus), "ログインボーナスで\nダイヤをｺゲットしました♪");
    EXPECT_EQ(getTextData(Language::ja, Text::Ok, 1, 2), "ＯＫ");
}

TEST(TextData, LeavesMarksInsideAValueAlone) {
    // A second pass over the finished text would turn the {2} inside the name into 3.
    EXPECT_EQ(getTextData(Language::zHs, Text::PresentFromPlayer, "{2}{1}", 3), "{2}{1}送来爱心3颗");
}

TEST(TextData, GivesTheEmptyTextOutsideTheTable) {
    EXPECT_EQ(getTextData(Language::ja, Text{-1}), "");
    // textCount is one past the last text.
    EXPECT_EQ(getTextData(Language::zHt, Text{textCount}, 1), "");
}

TEST(TextData, EveryTranslationHasTheValuesAndLinesOfTheJapanese) {
    for (int no = 0; no < textCount; ++no) {
        SCOPED_TRACE(no);
        const Translated wording = wordingOf(Text{no});
        EXPECT_NE(wording.ja, "");
        for (const std::string_view chinese : {wording.zHs, wording.zHt}) {
            EXPECT_NE(chinese, "");
            EXPECT_EQ(holds(chinese, "{1}"), holds(wording.ja, "{1}"));
            EXPECT_EQ(holds(chinese, "{2}"), holds(wording.ja, "{2}"));
            EXPECT_EQ(std::ranges::count(chinese, '\n'), std::ranges::count(wording.ja, '\n'));
        }
    }
}

TEST(TextData, TheConsentQuestionNamesItsButton) {
    // The question quotes the label of the button, so rewording Yes alone breaks this.
    for (const Language language : {Language::ja, Language::zHs, Language::zHt})
        EXPECT_PRED2(holds, getTextData(language, Text::ConsentQuestion), getTextData(language, Text::Yes));
}

} // namespace
} // namespace pebpeb
