/*
 * Checks the upgrade shop, from the wording of a single entry to a round played with what was
 * bought. Shopper is a phone that has already gone through the hub into the shop, and its helpers
 * tap rows by their place on the screen. Levels and slots are paid for and saved at once, whereas
 * the choice of what sits in the slots is saved on leaving. Later tests break or delay requests to
 * see that nothing is paid for twice or without being saved.
 */
#include "support/round_player.h"
#include "support/sight.h"
#include "views/mode_custom/entry.h"

#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Pair;

// The first two rows of the equipment tab.
constexpr int moreTime = 28;
constexpr int easierFever = 29;

/// A player who has come from the hub into the upgrade shop.
class Shopper : public Phone {
public:
    explicit Shopper(const AccountSeed& seed, PhoneOptions options = {}) : Phone(seed, std::move(options)) {
        // With this document in place the diamond shop opens without asking for consent first.
        documents.files["paymentCheck1"] = "OK";
        openHub();
        enter(ViewId::mode_custom);
    }

    void tapAndSettle(Point at) {
        tapAt(at);
        wait(400ms);
        settle();
    }

    /// Rows and slots count from 1.
    void tapIcon(int row) { tapAndSettle({28, rowY(row)}); }
    void tapUp(int row) { tapAndSettle({285, rowY(row)}); }
    // The slots lie 50 apart: slot 3 is tapped at 150.
    void tapSlot(int slot) { tapAndSettle({50.0 * slot, 32}); }
    double rowY(int row) const { return find("custom_list", row).boundsOnScreen().centre().y; }

    void confirm() {
        tap("ok");
        settle();
    }

    void leave() {
        tap("button_back");
        settle();
    }

    /// Buys the smallest pack in the diamond shop that the topmost diamond button opens, and closes that again.
    void buyDiamonds() {
        tap("button_dia");
        tap("button_buy");
        // The first answer agrees to the purchase, the second closes the message that it went
        // through.
        answerAlert(1);
        answerAlert();
        tap("batsu");
    }

    bool saysTooPoor() const { return showsText(game().text(Text::NotEnoughDiamonds)); }
    std::string balance() const { return numbers("book").at(0); }
};

ShopEntry equipment(int no, int level) {
    const std::vector<ShopEntry> all = shopEntries({.equip = {{no, level}}}, CustomKind::equip, Language::ja);
    // The result of the search is used unchecked, so the number must be one the shop lists.
    return *std::ranges::find(all, no, &ShopEntry::no);
}

TEST(ShopEntry, WordsItsLevelAndTheNext) {
    struct Case {
        int no, level, price;
        const char *title, *effect;
    };
    // A level of moreTime costs 10 plus 5 for each one owned, so the step from 29 costs 10 + 5 *
    // 29 = 155. A level below zero is treated as 0. The names before the titles are left out of
    // the comparison.
    for (const Case& each :
         {Case{1, 0, 50, "アップLv0→1", " -- → ×1.25"}, Case{1, 2, 150, "アップ Lv2→3", " ×1.50 → ×2.00"},
          Case{moreTime, 29, 155, " Lv29→30", " ＋29 → ＋30"}, Case{moreTime, -3, 10, "アップLv0→1", " -- → ＋1"}}) {
        const ShopEntry::NextLevel next = equipment(each.no, each.level).next.value();
        EXPECT_EQ(next.price, each.price);
        EXPECT_THAT(next.title, EndsWith(each.title));
        EXPECT_THAT(next.effect, EndsWith(each.effect));
    }
    EXPECT_FALSE(equipment(1, 5).next);
    // Looking for a next level must not overflow at the largest int.
    EXPECT_FALSE(equipment(1, std::numeric_limits<int>::max()).next);
}

TEST(UpgradeShop, SellsLevelsDownToTheLastDiamond) {
    Shopper phone{account().diamonds(25)};
    EXPECT_EQ(phone.findAll("custom_lv_up").size(), 1U) << "all other equipment needs proficiency";
    phone.network.log.clear();

    phone.tapUp(1);
    const Point ok = phone.find("ok").position();
    // Four taps on the same spot buy once: 25 - 10 leaves 15, and there is one save each for the
    // customs, the player and the ledger.
    for (int taps = 0; taps < 4; ++taps) phone.tapAt(ok);
    phone.settle();
    EXPECT_TRUE(phone.shows("custom_up_a"));
    EXPECT_EQ(phone.balance(), "15");
    EXPECT_THAT(phone.network.payloads("findCase@save"),
                ElementsAre(testing::HasSubstr("table@customs"), testing::HasSubstr("table@players"),
                            testing::HasSubstr("table@red")));

    phone.tapUp(1);
    phone.confirm();
    EXPECT_TRUE(phone.showsText("Lv2"));

    phone.tapUp(1);
    EXPECT_TRUE(phone.saysTooPoor());
    phone.confirm();
    EXPECT_THAT(phone.storedCustoms().equip, ElementsAre(Pair(moreTime, 2)));
    // A ledger line is change|balance|kind. The kind is 5 for a level, 4 for a slot and 1 for
    // bought diamonds. The third level would cost 20 with 0 left, so it leaves no line.
    EXPECT_THAT(phone.ledger(), ElementsAre("-10|15|5", "-15|0|5"));
    EXPECT_FALSE(phone.shows("custom_up_a") || phone.shows("custom_up_b"));

    phone.buyDiamonds();
    EXPECT_FALSE(phone.saysTooPoor());
    EXPECT_EQ(phone.balance(), "100");
    phone.buyDiamonds();
    EXPECT_EQ(phone.balance(), "200");
}

TEST(UpgradeShop, PutsEquipmentIntoOneSlotAndSavesTheSlotsOnLeaving) {
    Shopper phone{account().proficiency(5).owning({.equiplv = 2, .equip = {{moreTime, 1}, {easierFever, 1}}})};
    const Customs& customs = phone.game().CUSTOMS.value();
    // Row 3 is not owned and does nothing. The second tap on row 1 does not fill another slot, so
    // row 2 gets the second one.
    for (const int row : {3, 1, 1, 2}) phone.tapIcon(row);
    EXPECT_THAT(customs.equipset, ElementsAre(moreTime, easierFever, 0));
    EXPECT_EQ(phone.findAll("custom_mark_use").size(), 2U);

    // Tapping a filled slot empties it. Row 2 is already in a slot and stays where it is.
    phone.tapSlot(1);
    phone.tapIcon(2);
    phone.leave();
    EXPECT_EQ(phone.view(), ViewId::mode_home);
    EXPECT_THAT(phone.storedCustoms().equipset, ElementsAre(0, easierFever, 0));
}

TEST(UpgradeShop, SellsTheNextSlotWhicheverIsTappedAndFillsThemWithOneItem) {
    Shopper phone{account().proficiency(50).diamonds(1599)};
    phone.tap("custom_item");
    phone.tapUp(1);
    phone.confirm();
    EXPECT_EQ(phone.findAll("custom_lv_max").size(), 1U);
    const int item = phone.storedCustoms().item.begin()->first;
    phone.tapIcon(1);
    // No slot has been bought yet, so the item has nowhere to go.
    EXPECT_THAT(phone.game().CUSTOMS->itemset, ElementsAre(0, 0, 0));

    for (int slot = 1; slot <= 3; ++slot) {
        // Slot 3 is tapped each time, but the next locked one is sold: 100, then 500. That leaves
        // 999, one short of the 1000 for the last, until another 100 are bought.
        phone.tapSlot(3);
        EXPECT_EQ(phone.saysTooPoor(), slot == 3);
        phone.confirm();
    }
    phone.buyDiamonds();
    phone.tapSlot(3);
    phone.confirm();
    // Unlike equipment, one item may fill several slots. The fourth tap finds none free.
    for (int taps = 0; taps < 4; ++taps) phone.tapIcon(1);
    phone.leave();

    EXPECT_THAT(phone.ledger(), ElementsAre("0|1599|5", "-100|1499|4", "-500|999|4", "100|1099|1", "-1000|99|4"));
    EXPECT_EQ(phone.storedCustoms().itemlv, 3);
    EXPECT_THAT(phone.storedCustoms().itemset, ElementsAre(item, item, item));
}

TEST(UpgradeShop, WhatIsBoughtAndSetChangesTheNextRound) {
    Shopper phone{account().proficiency(8).diamonds(200).owning({.itemlv = 2})};
    for (int levels = 0; levels < 3; ++levels) {
        phone.tapUp(1);
        phone.confirm();
    }
    phone.tapIcon(1);
    phone.leave();
    // After a restart the level and the slot can come from nowhere but the saved data.
    phone.restart();
    phone.openHub();
    phone.enter(ViewId::mode_home, {.play = 2});
    phone.wait(2s);

    phone.tap("custom_item");
    phone.settle();
    phone.tapUp(1);
    phone.confirm();
    phone.tapIcon(1);
    phone.tapIcon(1);
    phone.leave();
    phone.wait(2s);
    EXPECT_EQ(phone.findAll("custom/i7").size(), 2U) << "the start menu is open again";
    phone.screenshot("shop_back_in_start_menu");

    phone.tap("button_start");
    RoundPlayer player{phone};
    phone.waitUntil([&] { return phone.view() == ViewId::mode_game; });
    player.awaitStart();
    // Three levels add 3 to a base of 60.
    EXPECT_THAT(phone.numbers("book"), Contains("63"));
    EXPECT_GE(std::ranges::count(player.things(), stoneCode, codeOf), 2);
    // The three levels cost 45 and the two items set for the round 10 each, so 135 remain.
    EXPECT_EQ(phone.storedPlayer().diamond, 200 - (10 + 15 + 20) - 2 * 10);
}

TEST(UpgradeShop, KeepsTheListInPlaceUntilTheTabChanges) {
    Shopper phone{account().proficiency(50).diamonds(500)};
    const double start = phone.rowY(1);
    for (int drags = 0; drags < 4; ++drags) phone.drag({160, 400}, {160, 100});
    // The list runs on after a drag, so its place is read once it has come to rest.
    phone.wait(3s);
    const double end = phone.rowY(29);
    EXPECT_EQ(phone.find("custom_list", 29).boundsOnScreen().bottom(), 432);
    EXPECT_EQ(phone.find("ranking_scrollbar").y(), 409);

    phone.tapUp(29);
    phone.confirm();
    // The purchase redraws the list, and the sign of the new level appears 15 above the row's old
    // centre, so the list has not jumped.
    EXPECT_EQ(phone.find("custom_up_b", 1).boundsOnScreen().centre().y, end - 15);
    phone.tapIcon(29);
    // Numbers do not follow the rows: row 29 holds equipment 20.
    EXPECT_THAT(phone.game().CUSTOMS->equipset, Contains(20));
    EXPECT_EQ(phone.rowY(29), end);

    phone.tap("custom_item");
    EXPECT_EQ(phone.findAll("custom_list").size(), 14U);
    EXPECT_EQ(phone.rowY(1), start);
    EXPECT_EQ(phone.find("ranking_scrollbar").y(), 95);
}

TEST(UpgradeShop, TakesNoDiamondsForWhatWasNotSaved) {
    for (const std::string table : {"customs", "players"}) {
        for (const bool slot : {false, true}) {
            SCOPED_TRACE(table + (slot ? ", slot" : ", level"));
            Shopper phone{account().diamonds(500)};
            // Each table gets an answer that does not confirm its save.
            phone.network.spoil("save&table@" + table, Fate::answered(table == "players" ? "INSERT" : "NoData"));
            slot ? phone.tapSlot(2) : phone.tapUp(1);
            phone.confirm();
            EXPECT_TRUE(phone.showsNetworkError());
            phone.answerAlert();
            EXPECT_EQ(phone.view(), ViewId::mode_title);
            EXPECT_EQ(phone.storedPlayer().diamond, 500);
            // The ledger is written after both tables, so a failure in either one leaves no line
            // in it.
            EXPECT_THAT(phone.ledger(), IsEmpty());
        }
    }
}

TEST(UpgradeShop, DoesNotSellALevelTwiceWhileAResumeHoldsUpTheRedraw) {
    Shopper phone{account().diamonds(500)};
    phone.tapUp(1);
    // The answer takes five seconds, and until then the redraw after the purchase has to wait.
    phone.network.spoil("getTime", Fate::slow(5 * framesPerSecond));
    phone.send(SystemEvent::Resume);
    phone.tap("ok");
    // The button on the screen still belongs to the old level. Tapping it must open no popup.
    phone.tap("custom_lv_up");
    EXPECT_FALSE(phone.shows("ok"));
    EXPECT_THAT(phone.ledger(), ElementsAre("-10|490|5"));
}

TEST(UpgradeShop, OffersNoFourthSlotFromALockThatAResumeLeftOnTheScreen) {
    Shopper phone{account().diamonds(1000).owning({.equiplv = 2})};
    phone.tapSlot(3);
    phone.network.spoil("getTime", Fate::slow(5 * framesPerSecond));
    phone.send(SystemEvent::Resume);
    phone.tap("ok");
    // The lock is still drawn although the third slot has just been bought. Even the popup for too
    // few diamonds has an ok, so its absence means that none opened.
    phone.tapSlot(3);
    EXPECT_FALSE(phone.shows("ok"));
    EXPECT_THAT(phone.ledger(), ElementsAre("-1000|0|4"));
}

TEST(UpgradeShop, LeadsToTheTitleWhenTheSlotsCannotBeSavedOrNoAccountIsKnown) {
    Shopper phone{account()};
    phone.network.spoil("table@customs");
    phone.leave();
    EXPECT_TRUE(phone.showsNetworkError());

    phone.restart();
    // Here the shop is entered without the hub, so the game has no account yet.
    phone.enter(ViewId::mode_custom);
    phone.answerAlert();
    EXPECT_EQ(phone.view(), ViewId::mode_title);
}

class InEveryLanguage : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(UpgradeShop, InEveryLanguage, testing::Values("ja", "zh-Hans", "zh-Hant"));

TEST_P(InEveryLanguage, GuidesTheFirstVisitAndThenShowsEveryWindow) {
    const std::string language = GetParam();
    const Customs owned{.equip = {{moreTime, 30}, {easierFever, 2}}, .equipset = {easierFever}};
    Shopper phone{account().proficiency(8).diamonds(120).owning(owned), {.device = {.uiLanguage = language}}};
    const auto look = [&](const std::string& name) { phone.screenshot("shop_" + name + "_" + language); };
    // The list scrolls under its bars, so only a popup is read on its own.
    const auto lookAtPopup = [&](const std::string& name) {
        look(name);
        // The popup is found through its closing button, whose parent holds all its texts.
        EXPECT_THAT(crowdedTexts(phone.find("batsu").parent()), IsEmpty()) << name;
    };

    // Without this document the shop counts as never visited. The tour waits for the equipment
    // tab, so the visit to the items must show no ok.
    phone.documents.files.erase("navi100");
    phone.enter(ViewId::mode_custom, {.tab = CustomKind::item});
    phone.wait(1s);
    EXPECT_FALSE(phone.shows("ok"));
    look("items");
    phone.tap("custom_equip");
    phone.wait(1s);
    for (int page = 1; page <= 8; ++page) {
        look("tip" + std::to_string(page));
        phone.tap("ok");
    }
    phone.wait(1s);
    look("equipment");

    phone.tapUp(2);
    lookAtPopup("too_poor");
    phone.tap("batsu");
    phone.tapSlot(2);
    lookAtPopup("slot");
    phone.tap("batsu");
    phone.tapUp(4);
    lookAtPopup("level");
    phone.tap("ok");
    look("level_up");

    // Taking the document away again brings back the consent, which takes two alerts before the
    // diamond window opens.
    phone.documents.files.erase("paymentCheck1");
    phone.tap("button_dia");
    look("consent");
    phone.answerAlert(1);
    phone.answerAlert(1);
    lookAtPopup("diamonds");
    phone.tap("button_buy", 2);
    look("sheet");
    phone.answerAlert(1);
    look("bought");
    phone.answerAlert();
    // The price of the level bought above has come off the 120, and the second pack has been
    // added.
    EXPECT_EQ(phone.balance(), "670");
}

} // namespace
} // namespace pebpeb::test
