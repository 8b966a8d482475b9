/*
 * Taps through the main screen, the play menu, the start menu and the tips over them, and checks
 * what each shows for a given account. Proficiency decides most of it, so the tests seed accounts
 * on both sides of a threshold and open a fresh phone for each. The small helpers build on each
 * other: openStartMenu goes through openPlayMenu, which has to begin on the main screen. Their
 * waits let a menu arrive before the next tap. Some tests also delay a chosen request, to place a
 * tap or an answer within a fade.
 */
#include "support/phone.h"

#include <gmock/gmock.h>

#include <set>

namespace pebpeb::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Looks the words up in the game's own language, so that expectations name a Text and not a
// wording.
bool says(const Phone& phone, Text text) {
    return phone.showsText(phone.game().text(text));
}

void openPlayMenu(Phone& phone) {
    phone.tap("home_play");
    phone.wait(300ms);
}

// Needs the main screen in front and a level that is open for the account; a locked level's button
// does not lead to the start menu.
void openStartMenu(Phone& phone, int level) {
    openPlayMenu(phone);
    phone.tap("button_lv" + std::to_string(level));
    phone.wait(800ms);
}

// Expects the pages in this order and taps ok after each, even after a mismatch, so that one wrong
// page does not hold up the rest. It does not check that the tip ends there; callers that care
// look for ok afterwards.
void expectTip(Phone& phone, std::initializer_list<Text> pages) {
    phone.wait(1600ms);
    for (const Text page : pages) {
        EXPECT_TRUE(says(phone, page)) << static_cast<int>(page);
        phone.tap("ok");
    }
    phone.wait(500ms);
}

TEST(MainScreen, OpensItsDoorsWithProficiency) {
    const std::pair<const char*, ViewId> doors[] = {{"home_mission", ViewId::mode_mission},
                                                    {"home_custom", ViewId::mode_custom},
                                                    {"home_friend", ViewId::mode_friend},
                                                    {"home_ranking", ViewId::mode_ranking}};
    // The values sit on either side of two thresholds: at 0 the doors stay shut, from 1 they open,
    // and the ranking button is there at 20 but not at 19.
    for (const int slv : {0, 1, 19, 20}) {
        Phone phone{account().proficiency(slv)};
        phone.openHub();
        EXPECT_EQ(phone.shows("home_ranking"), slv == 20);
        for (const auto& [button, view] : doors) {
            if (!phone.shows(button)) continue;
            phone.tap(button);
            phone.settle();
            EXPECT_EQ(phone.view(), slv > 0 ? view : ViewId::mode_home) << button << " at " << slv;
            // Each door is tried from the main screen, so the phone goes back there before the
            // next one.
            phone.enter(ViewId::mode_home);
        }
    }
}

TEST(MainScreen, ATapDuringAHeldUpFadeIsNotLost) {
    Phone phone{account().proficiency(1)};
    phone.openHub();
    phone.enter(ViewId::mode_title);
    phone.game().gm.setView(ViewId::mode_home);
    phone.waitUntil([&] { return phone.shows("home_mission"); });
    // The delay is set before Resume is sent, so that a request for the time made on resuming
    // takes 60 frames.
    phone.network.spoil("getTime", Fate::slow(60));
    phone.send(SystemEvent::Resume);
    // Without a fade still running, the tap below would prove nothing.
    ASSERT_TRUE(phone.game().gm.fading());

    phone.tap("home_mission");
    phone.settle();
    EXPECT_EQ(phone.view(), ViewId::mode_mission);
}

TEST(MainScreen, OnTheWayToTheRankingItStillMarksARequestThatComesIn) {
    constexpr int answerFrames = 90;
    for (const auto& [door, view, marked] :
         {std::tuple{"home_ranking", ViewId::mode_ranking, true}, {"home_friend", ViewId::mode_friend, false}}) {
        Phone phone{account().proficiency(20)};
        phone.openHub();
        phone.world().sql("INSERT INTO coops (ida, idb, `case`, send) VALUES (1, 2, 0, 2)");
        std::optional<Time> asked;
        // Slows only the request for the coops table and notes when it was sent; the others keep
        // the ordinary fate.
        phone.network.fate = [&](const Sent& sent) {
            if (sent.payload.find("table@coops") == std::string::npos) return Fate{};
            asked = phone.engine().now();
            return Fate::slow(answerFrames);
        };
        phone.game().gm.setView(ViewId::mode_home);
        // The button acts five frames after the tap, and the hub goes seven frames later.
        phone.waitUntil([&] { return asked && phone.engine().now() >= *asked + (answerFrames - 8) * frameTime; });
        phone.tapAt(phone.find(door).position());

        bool seen = false;
        // Looks at every frame, since the mark may be up for only a few of them before the view
        // changes.
        while (phone.view() == ViewId::mode_home) {
            seen = seen || phone.shows("mark_friend_send");
            phone.step();
        }
        EXPECT_EQ(seen, marked) << door;
        phone.settle();
        EXPECT_EQ(phone.view(), view);
    }
}

TEST(MainScreen, ATapEndsAButtonsBreathingButThatOfTheSettings) {
    for (const auto& [button, breathesOn] : {std::pair{"home_community", false}, {"button_setting", true}}) {
        Phone phone{account().proficiency(1)};
        phone.openHub();
        phone.tap(button);
        std::set<double> scales;
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            phone.step();
            scales.insert(phone.find(button).xScale());
        }
        // A breathing button passes through many scales in a second, while one at rest keeps to
        // one or two.
        EXPECT_EQ(scales.size() > 2, breathesOn) << button;
    }
}

TEST(PlayMenu, LocksLevelsAndChoosesItsHintByProficiency) {
    // Level 2 opens at 7, so 6 leaves two locks and 7 leaves one. At 19 level 3 is still locked,
    // and at 22 nothing is.
    for (const auto& [slv, locks, hint] : {std::tuple{6, 2, Text::PlayMenuLevel1},
                                           {7, 1, Text::PlayMenuLevel2},
                                           {19, 1, Text::PlayMenuLevel2},
                                           {22, 0, Text::PlayMenuLevel3}}) {
        Phone phone{account().proficiency(slv)};
        phone.openHub();
        openPlayMenu(phone);
        EXPECT_THAT(phone.findAll("key"), SizeIs(locks));
        EXPECT_TRUE(says(phone, hint));
        phone.tap("button_lv3");
        EXPECT_EQ(phone.shows("button_start"), locks == 0);
    }
}

TEST(PlayMenu, GivesASeasonedPlayerEitherHint) {
    Phone phone{account().proficiency(23)};
    phone.openHub();
    std::set<bool> hints;
    for (int opening = 0; opening < 12; ++opening) {
        openPlayMenu(phone);
        // The two hints exclude each other: exactly one of them shows at each opening.
        EXPECT_NE(says(phone, Text::PlayMenuHighScore), says(phone, Text::PlayMenuRanking));
        hints.insert(says(phone, Text::PlayMenuRanking));
        phone.tap("button_back");
    }
    // Holds both true and false only if each hint came up at least once in the twelve openings.
    EXPECT_THAT(hints, SizeIs(2));
}

TEST(StartMenu, LeadsBackToTheShopAndToTheRoundOfItsLevel) {
    Phone phone{account().proficiency(7)};
    phone.openHub();
    openStartMenu(phone, 1);
    phone.tap("button_back");
    phone.wait(300ms);
    // The first tap on back leaves the start menu and the second the play menu, so that level 2
    // can be chosen from the main screen.
    phone.tap("button_back");
    openStartMenu(phone, 2);

    phone.tap("custom_item");
    phone.settle();
    ASSERT_EQ(phone.view(), ViewId::mode_custom);
    phone.tap("button_back");
    phone.wait(1500ms);

    // No level is chosen again after the shop, so bg/2 shows that the start menu still knew its
    // level.
    phone.tap("button_start");
    phone.waitUntil([&] { return phone.shows("bg/2"); });
}

TEST(StartMenu, ShowsTheMissionsThatArriveWhileTheHubIsStillFadingIn) {
    Phone phone{account().openMissions({{1, {}}}, 2)};
    phone.openHub();
    phone.enter(ViewId::mode_home, {.play = 1});
    phone.wait(2s);
    // One mission is open and the next number is 2, so missions 2 and 3 must have joined it.
    EXPECT_THAT(phone.findAll("mission_list"), SizeIs(3));
}

TEST(StartMenu, PreviewsWhatTheRoundTakesForTheStartItems) {
    const Customs owned{.itemlv = 3, .item = {{1, 1}, {2, 1}, {8, 1}}, .itemset = {1, 8, 2}};
    Phone phone{account().proficiency(1).diamonds(15).owning(owned)};
    phone.openHub();
    openStartMenu(phone, 1);
    EXPECT_THAT(phone.numbers("book"), ElementsAre("15"));

    phone.tap("button_start");
    phone.wait(500ms);
    // The start items take 10 of the 15 diamonds. The menu shows the 5 that remain before the
    // round has begun.
    EXPECT_THAT(phone.numbers("book"), ElementsAre("5"));
    for (const auto& [item, used] : {std::pair{"i1", true}, {"i8", true}, {"i2", false}}) {
        EXPECT_EQ(phone.find(item).rotation() > 0, used) << item;
    }

    phone.wait(3s);
    // A second charge on top of the previewed one would not leave 5.
    EXPECT_EQ(phone.storedPlayer().diamond, 5) << "paid once, by the round";
}

TEST(StartMenu, DrawsEntriesThatNoCatalogueKnowsAndKeepsThem) {
    const Customs owned{.itemlv = 9, .item = {{1, 40}, {77, 1}}, .itemset = {77, 1, -3}};
    Phone phone{account().owning(owned).openMissions({{1, {0, 50}}, {2, {}}, {3, {}}}, 4)};
    phone.openHub();
    openStartMenu(phone, 1);
    // Items 77 and -3 both get the picture custom/0, while item 1 has its own. The nodes are kept
    // so that the same two slots can be checked after the start.
    const std::vector<Node> unknown = phone.findAll("custom/0");
    ASSERT_EQ(unknown.size(), 2U);
    phone.tap("button_start");
    phone.wait(1s);
    for (const Node slot : unknown) EXPECT_DOUBLE_EQ(slot.xScale(), 0.5) << "an item that the round cannot take";
    phone.waitUntil([&] { return phone.view() == ViewId::mode_game; });
    // The unknown numbers must survive the round, or saving would wipe entries that this catalogue
    // does not list.
    EXPECT_EQ(phone.storedCustoms().itemset, owned.itemset);
}

TEST(HubTips, TheWelcomeIsForBeginnersWithoutDiamondsAndComesOnce) {
    // Both conditions are tried at their edge: 6 without diamonds is welcomed, 7 is not, and a
    // single diamond is enough to rule it out at 0.
    for (const auto& [slv, diamonds, welcomed] : {std::tuple{6, 0, true}, {7, 0, false}, {0, 1, false}}) {
        Phone phone{account().withTips().proficiency(slv).diamonds(diamonds)};
        phone.openHub();
        if (welcomed) {
            expectTip(phone, {Text::WelcomeTip1, Text::WelcomeTip2, Text::WelcomeTip3});
            phone.enter(ViewId::mode_home);
        }
        phone.wait(1s);
        EXPECT_FALSE(phone.shows("ok"));
    }
}

TEST(HubTips, ThePlayMenuAnnouncesTheHighestOpenLevel) {
    // At 20 level 2 is open as well, yet the first page is that of level 3.
    for (const auto& [slv, page] : {std::pair{7, Text::Level2OpenTip}, {20, Text::Level3OpenTip1}}) {
        Phone phone{account().withTips().proficiency(slv)};
        phone.openHub();
        openPlayMenu(phone);
        expectTip(phone, {page});
    }
}

TEST(HubTips, ThatOnHeartsWaitsForTheLoginBonusAndItsTip) {
    Phone phone{account().withTips().proficiency(1).hearts(0).lastLogin(0, 0)};
    phone.openHub();
    phone.wait(5s);
    // This ok puts away the login bonus; its tip comes next, and the one on hearts only after
    // that.
    phone.tap("ok");
    expectTip(phone, {Text::ProficiencyTip1, Text::ProficiencyTip2, Text::ProficiencyTip3});
    expectTip(phone, {Text::NoHeartsTip1, Text::NoHeartsTip2, Text::NoHeartsTip3});
    phone.wait(3s);
    EXPECT_FALSE(phone.shows("ok"));
}

} // namespace
} // namespace pebpeb::test
