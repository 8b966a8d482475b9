#include "services/story_player.h"
#include "support/phone.h"

#include <gtest/gtest.h>

namespace pebpeb::test {
namespace {

constexpr Point belowTheStage{160, 460};

TEST(StoryPlayer, TypesEachEntryWaitsForItsMotionAndThenGivesTheGameBack) {
    using Entry = StoryEntry;
    Phone phone;
    phone.openTitle();
    makeADV(phone.game(), {{.text = "こんにちは",
                            .newimg = {{"navi/t_1", "guide", {.x = 380, .y = 150}}, {"chara/2_1", "red", {.x = 90}}},
                            .transition = {{"nobody", Entry::Move{9s}}},
                            .pos = {"guide", "nobody"}},
                           {.del = {"red"},
                            .color = {{"guide", {255, 0, 0}}},
                            .transition = {{"guide", Entry::Jump{}}, {"guide", Entry::Move{1s, {.x = 100}}}}}});

    phone.waitUntil([&] { return phone.showsText("こん"); }, 1s);
    phone.tapAt(belowTheStage);
    EXPECT_EQ(phone.findText("こん").text(), "こんにち");
    phone.step(2);
    phone.tapAt(belowTheStage);
    EXPECT_FALSE(phone.showsText("こ") || phone.shows("chara/2_1"));

    const Node guide = phone.find("navi/t_1");
    phone.step(3);
    EXPECT_EQ(guide.y(), 100);
    phone.tapAt(belowTheStage);
    phone.putAway(10s);
    phone.game().gm.setView(ViewId::mode_logo);
    phone.wait(2s);
    EXPECT_EQ(guide.position(), (Point{100, 150}));
    EXPECT_EQ(guide.color(), (Color{255, 0, 0}));
    EXPECT_EQ(phone.view(), ViewId::mode_title);

    phone.tapAt(belowTheStage);
    phone.wait(1s);
    EXPECT_FALSE(guide);
    EXPECT_EQ(phone.view(), ViewId::mode_logo);
}

TEST(StoryPlayer, FitsItsWideStageOnTheScreen) {
    for (const std::string language : {"ja", "zh-Hans", "zh-Hant"}) {
        Phone phone{{.device = {.uiLanguage = language}}};
        phone.openTitle();
        const std::string words = phone.game().text(Text::WelcomeTip1);
        makeADV(phone.game(), {{.text = words,
                                .newimg = {{"navi/t_1", "guide", {.x = 380, .y = 145}},
                                           {"chara/2_1", "red", {.x = 110, .y = 180, .scale = 1.2}}},
                                .pos = {"guide"}}});
        phone.waitUntil([&] { return phone.showsText(words); }, 5s);
        phone.screenshot("story_" + language);

        for (const Node part : {phone.findText(words), phone.find("navi/t_1")}) {
            EXPECT_GE(part.boundsOnScreen().left, 0);
            EXPECT_LE(part.boundsOnScreen().right(), screen.right());
        }
    }
}

} // namespace
} // namespace pebpeb::test
