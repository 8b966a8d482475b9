#include "support/phone.h"
#include "support/sight.h"

#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

/// A tour of the hub's screens in each language.
class HubLooks : public testing::TestWithParam<const char*> {
protected:
    static PhoneOptions options() { return {.device = {.uiLanguage = GetParam()}}; }

    /// Waits for things to come to rest, and checks that no text leaves the screen.
    static void look(Phone& phone, const std::string& name) {
        phone.wait(900ms);
        phone.screenshot(name + "-" + GetParam());
        EXPECT_THAT(crowdedTexts(phone.engine().root()), testing::IsEmpty()) << name;
    }

    static void readTips(Phone& phone, const std::string& name) {
        phone.wait(600ms);
        for (int page = 1; phone.shows("ok"); ++page) {
            look(phone, name + std::to_string(page));
            phone.tap("ok");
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

INSTANTIATE_TEST_SUITE_P(Languages, HubLooks, testing::Values("ja", "zh-Hans", "zh-Hant"));

} // namespace
} // namespace pebpeb::test
