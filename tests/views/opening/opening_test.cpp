/*
 * Follows the start of the app from the logo through the notice to the title and on to the home
 * view. Fixed waits stand for the length of the animations, and taps either skip an animation or
 * lead on.
 */
#include "support/phone.h"

#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Opening, LeadsFromTheLogoThroughTheNoticeToTheTitleInEachLanguage) {
    // The language has to match exactly: zh-Hans-CN gets the same title picture as ja, not the one
    // for zh-Hans.
    for (const auto& [language, logo] :
         {std::pair{"ja", "title"}, {"zh-Hans", "title_zHs"}, {"zh-Hant", "title_zHt"}, {"zh-Hans-CN", "title"}}) {
        Phone phone{{.device = {.uiLanguage = language}}};
        phone.settle();
        EXPECT_TRUE(phone.shows("logo_vertical"));

        phone.wait(10s);
        ASSERT_EQ(phone.view(), ViewId::mode_title_message) << "the logo gives way by itself, the notice does not";
        EXPECT_EQ(phone.texts().size(), 9);
        const Rect widest = phone.findText(phone.game().text(Text::UninstallLine2)).boundsOnScreen();
        EXPECT_TRUE(widest.left >= 0 && widest.right() <= screen.width);
        phone.screenshot(std::string("notice-") + language);

        phone.tapAt({10, 10});
        phone.wait(3600ms);
        EXPECT_EQ(phone.find(logo).position(), (Point{160, 100}));
        EXPECT_THAT(phone.texts(), ElementsAre("v1.7"));
        phone.screenshot(std::string("title-") + language);
    }
}

TEST(Opening, TheOtherStoresNoticeIsOnlyTheWarning) {
    Phone phone{{.deployment = {.otherStore = true}}};
    phone.wait(4s);
    // Three texts remain of the nine that the full notice has, and the heading has a height of its
    // own.
    EXPECT_EQ(phone.texts().size(), 3);
    EXPECT_EQ(phone.findText(phone.game().text(Text::UninstallHeading)).y(), 225);
}

TEST(Title, TheFirstTapSkipsTheAnimationAndTheNextStartsOnce) {
    Phone phone;
    phone.enter(ViewId::mode_title);
    EXPECT_FALSE(phone.shows("title"));

    // This tap only ends the animation. Four seconds later the title must still be there, with its
    // background exactly covering the screen.
    phone.tapAt({160, 300});
    phone.wait(4s);
    EXPECT_EQ(phone.view(), ViewId::mode_title);
    EXPECT_EQ(phone.find("top").boundsOnScreen(), screen);
    EXPECT_THAT(phone.audio.music(), ElementsAre(Pair(music::title, 0.8)));

    // Both taps are posted before the phone settles, so the second comes without waiting for the
    // view to change. A single button sound shows that it did not start the game again.
    for (int tap = 0; tap < 2; ++tap) {
        phone.engine().post(Touch{Phase::Began, {160, 300}});
        phone.engine().post(Touch{Phase::Ended, {160, 300}});
    }
    phone.settle();
    EXPECT_EQ(phone.view(), ViewId::mode_home);
    EXPECT_EQ(phone.audio.timesPlayed(se::button), 1);
}

} // namespace
} // namespace pebpeb::test
