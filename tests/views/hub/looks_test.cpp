/*
 * Leads a test phone through the hub's screens in three languages, takes pictures on the way and
 * fails where crowdedTexts reports a text. The test parameter is the language code, which sets the
 * device's interface language and ends up in the picture's name. Tours clear runs of dialogs with
 * readTips and call look for a screen that has come to rest. A plain test at the end counts the
 * copies of a text that the phone draws, since a shadow shows up as one more copy.
 */
#include "support/phone.h"
#include "support/sight.h"

#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

/// A tour of the hub's screens in each language.
class HubLooks : public testing::TestWithParam<const char*> {
protected:
    // GetParam() has a value only while a parameterised test runs, so this must be called from a
    // TEST_P body.
    static PhoneOptions options() { return {.device = {.uiLanguage = GetParam()}}; }

    /// Waits for things to come to rest, and checks that no text leaves the screen.
    static void look(Phone& phone, const std::string& name) {
        phone.wait(900ms);
        phone.screenshot(name + "-" + GetParam());
        EXPECT_THAT(crowdedTexts(phone.engine().root()), testing::IsEmpty()) << name;
    }

    static void readTips(Phone& phone, const std::string& name) {
        phone.wait(600ms);
        // Without an ok button no picture is taken. Pages count from 1, so two welcome pages in
        // Japanese give welcome1-ja and welcome2-ja.
        for (int page = 1; phone.shows("ok"); ++page) {
            look(phone, name + std::to_string(page));
            phone.tap("ok");
            // The dismissed page needs time to go before the loop looks for ok again, or it could
            // be taken for the next page.
            phone.wait(500ms);
        }
    }
};

TEST_P(HubLooks, ToANewPlayer) {
    Phone phone{options()};
    phone.openHub();
    phone.type("ぺぶ博士");
    look(phone, "name");
    phone.tap("ok");
    phone.answerAlert();
    readTips(phone, "welcome");
    look(phone, "main-new");
    phone.tap("home_play");
    look(phone, "levels-new");
    phone.tap("button_lv1");
    look(phone, "start-new");
}

TEST_P(HubLooks, ToASeasonedPlayer) {
    const Customs owned{.itemlv = 2, .item = {{1, 1}, {9, 1}}, .itemset = {1, 9, 0}};
    Phone phone{account().withTips().proficiency(64).hearts(0).diamonds(170).owning(owned).lastLogin(0, 4), options()};
    phone.world().sql("INSERT INTO coops (ida, idb, send) VALUES (1, 2, 2);"
                      "INSERT INTO presents (mid, qty) VALUES (1, 3)");
    phone.openHub();
    phone.wait(400ms);
    // Taken directly because look() would first wait another 900 ms; this picture is not checked
    // for crowded texts.
    phone.screenshot(std::string("board-") + GetParam());
    phone.wait(1500ms);
    readTips(phone, "bonus");
    phone.wait(1s);
    readTips(phone, "hearts");
    look(phone, "main");

    phone.tap("button_plus");
    look(phone, "exchange");
    phone.tap("button_trade", 2);
    phone.answerAlert();
    phone.tap("home_play");
    readTips(phone, "level3-tip");
    look(phone, "levels");
    phone.tap("button_lv3");
    look(phone, "start");
    phone.tap("button_start");
    look(phone, "flight");
}

TEST_P(HubLooks, ToARichPlayerOnTheTenthDay) {
    // Nine logins are on record, so opening the hub makes this the tenth.
    Phone phone{account().proficiency(8).hearts(5, 1234).diamonds(1'234'567).lastLogin(0, 9), options()};
    phone.openHub();
    phone.wait(2s);
    readTips(phone, "tenth-day");
    phone.tap("button_plus");
    readTips(phone, "full-stock");
    phone.tap("home_play");
    look(phone, "levels-rich");
    phone.tap("button_lv2");
    look(phone, "start-rich");
}

// Three tours in three languages make nine runs.
INSTANTIATE_TEST_SUITE_P(Languages, HubLooks, testing::Values("ja", "zh-Hans", "zh-Hant"));

// Of the texts that the views draw, only this notice casts a shadow, and only where it is white.
TEST(Shadows, OnlyTheNoticeThatNoMissionIsOpenCastsOneOutsideTheMissionView) {
    const struct {
        const char* name;
        AccountSeed seed;
        std::function<void(Phone&)> open;
        // A function, because the words come from the running game and can be looked up only once
        // the case's phone exists.
        std::function<std::string(const Phone&)> words;
        long copies;
    } cases[] = {
        {"start menu without missions", account().proficiency(249),
         [](Phone& phone) { phone.enter(ViewId::mode_home, {.play = 3}); },
         [](const Phone& phone) { return phone.game().text(Text::NoMissions); }, 2},
        {"mission view without missions", account().proficiency(249),
         [](Phone& phone) { phone.enter(ViewId::mode_mission); },
         [](const Phone& phone) { return phone.game().text(Text::NoMissions); }, 1},
        {"heart exchange", account().diamonds(50), [](Phone& phone) { phone.tap("button_plus"); },
         [](const Phone&) { return "+5"; }, 1},
        {"diamond shop", account(),
         [](Phone& phone) {
             phone.tap("button_plus");
             phone.tap("button_dia");
         },
         [](const Phone&) { return "+100"; }, 1},
        {"full stock", account().hearts(5, 100), [](Phone& phone) { phone.tap("button_plus"); },
         [](const Phone& phone) { return phone.game().text(Text::TooManyHeartsToExchange); }, 1},
        {"friends view without friends", account(), [](Phone& phone) { phone.enter(ViewId::mode_friend); },
         [](const Phone& phone) { return phone.game().text(Text::NoFriends); }, 1},
    };
    for (const auto& [name, seed, open, words, copies] : cases) {
        Phone phone{seed};
        phone.documents.files["paymentCheck1"] = "OK";
        phone.openHub();
        open(phone);
        phone.wait(1s);
        phone.screenshot(std::string{"shadow-"} + name);
        // Only whole texts that equal the words count, so "+5" does not match "+50".
        EXPECT_EQ(std::ranges::count(phone.texts(), words(phone)), copies) << name;
    }
}

} // namespace
} // namespace pebpeb::test
