/*
 * Drives the mission view on a simulated phone and compares three sides of it: what the screen
 * shows, what the stored player and mission records hold, and which saves went over the network.
 * Most tests seed an account with open missions and the next number to hand out, open the view and
 * then tap through it. The stored level follows from that seed as next - 1 - the number of open
 * missions, so the numbers shown in the view can be worked out by hand. The last two tests check
 * layout for three languages.
 */
#include "mission_phone.h"
#include "services/mission_panel.h"
#include "support/sight.h"

#include <gmock/gmock.h>

#include <cmath>

namespace pebpeb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Where the crowns of one kind stand, from the badge's middle, in reading order.
std::vector<Point> crownsOf(const Phone& phone, std::string_view kind) {
    // Offsets from the middle of the badge keep the expected numbers free of where the badge
    // stands on the screen. Both coordinates are rounded, because the big crowns are 21.25 apart
    // and would otherwise land on fractions.
    const Point middle = phone.find("slv_base").boundsOnScreen().centre();
    std::vector<Point> places;
    for (const Node crown : phone.findAll(kind)) {
        const Point at = crown.boundsOnScreen().centre();
        places.push_back({std::round(at.x - middle.x), std::round(at.y - middle.y)});
    }
    return places;
}

TEST(MissionView, TheBadgeCrownsEveryTwentyLevelsAndNeverRunsOutOfItsTwoRows) {
    // Counting starts at 1, so the first crown stands one step right of firstX: row(1, -87, 21.25,
    // 9) gives round(-65.75) = -66. Here y is not rounded, so it has to be passed as a whole
    // number.
    const auto row = [](int count, double firstX, double step, double y) {
        std::vector<Point> places;
        for (int i = 1; i <= count; ++i) places.push_back({std::round(firstX + step * i), y});
        return places;
    };
    const auto joined = [](std::vector<Point> first, const std::vector<Point>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    // The small crowns are the level modulo 20 and the big ones the level divided by 20, with 20
    // big crowns at most. 249 is 12 * 20 + 9, hence nine small and 10 + 2 big. 1002 is 50 * 20 +
    // 2, hence two small ones and two full rows of ten.
    const struct {
        AccountSeed seed;
        std::string level;
        std::vector<Point> small;
        std::vector<Point> big;
    } cases[] = {
        {account().proficiency(0), "0", {}, {}},
        {account().proficiency(19), "19", row(19, -80, 11, -12), {}},
        {account().proficiency(20), "20", {}, row(1, -87, 21.25, 9)},
        {account().proficiency(219), "219", row(19, -80, 11, -12), row(10, -87, 21.25, 9)},
        // From 220 on the big crowns take two rows, raised by 9 units.
        {account().proficiency(249), "249", row(9, -80, 11, -12),
         joined(row(10, -87, 21.25, 0), row(2, -87, 21.25, 15))},
        // Only a damaged record, which any client may write for another player, claims more than 249.
        {account().openMissions({}, 1003), "1002", row(2, -80, 11, -12),
         joined(row(10, -87, 21.25, 0), row(10, -87, 21.25, 15))},
    };
    for (const auto& [seed, level, small, big] : cases) {
        SCOPED_TRACE(level);
        MissionPhone phone{seed};
        phone.openMissions();
        // The view shows two numbers in this font, first the diamonds and then the level, so the
        // level is the last.
        EXPECT_EQ(phone.numbers("book").back(), level);
        EXPECT_EQ(crownsOf(phone, "slv_a"), small);
        EXPECT_EQ(crownsOf(phone, "slv_b"), big);
    }
}

TEST(MissionView, ShowsTheOpenMissionsAndSavesNothing) {
    MissionPhone phone{account().diamonds(1234).openMissions({{5, {}}, {7, {1840}}, {9, {11, 1}}}, 10)};
    phone.openMissions();
    EXPECT_THAT(phone.texts(), ElementsAre(phone.textOf(5), "+50", phone.textOf(7), "現在の記録Score1840", "+10",
                                           phone.textOf(9, 1), "前回の記録11匹", "+10"));
    // Next is 10 and three missions are open, so the level is 10 - 1 - 3 = 6.
    EXPECT_THAT(phone.numbers("book"), ElementsAre("1234", "6"));
    EXPECT_EQ(phone.findAll("button_missionhelp").size(), 2) << "mission 5 has but one target";
    // None of the three is reached and no place is free, so opening the view has nothing to write.
    EXPECT_THAT(phone.network.payloads("findCase@save"), IsEmpty());

    phone.tap("button_back");
    phone.settle();
    EXPECT_EQ(phone.view(), ViewId::mode_home);
}

TEST(MissionView, PaysForReachedMissionsAndCelebratesEach) {
    MissionPhone phone{account().diamonds(5).openMissions({{1, {100}}, {2, {7}}, {3, {15}}}, 4)};
    phone.openMissions();
    // Missions 1 and 3 are reached and pay 50 + 10, which turns 5 diamonds into 65. Missions 4 and
    // 5 take their places, so next moves from 4 to 6. In the JSON each number maps to its progress
    // and its ease step.
    EXPECT_EQ(phone.storedPlayer().diamond, 65);
    EXPECT_EQ(toJson(phone.storedMissions().data), R"({"2":[7,0],"4":[0,0],"5":[0,0]})");
    EXPECT_EQ(phone.storedMissions().next, 6);

    // Two cards are due, one for each cleared mission. The tap after 600 ms comes too early to
    // take the first, so the first takeCard() leaves the second card standing. Had the early tap
    // counted, no card would be left at that point.
    phone.wait(600ms);
    phone.tapAt({160, 400});
    phone.wait(700ms);
    phone.screenshot("celebration");
    phone.takeCard();
    EXPECT_TRUE(phone.shows("mission_clear")) << "a tap on a card still in flight counts for nothing";
    phone.takeCard();

    EXPECT_FALSE(phone.shows("mission_clear"));
    EXPECT_TRUE(phone.showsText(phone.textOf(5)));
    EXPECT_THAT(phone.numbers("book"), ElementsAre("65", "2"));
    // An entry reads change, then balance after it. Both rewards are booked together as one change
    // of 60. The third field is 3 here and in the reward entry of the easing test, while bought
    // steps carry 7.
    EXPECT_THAT(phone.ledger(), ElementsAre("60|65|3"));
}

TEST(MissionView, ShowsMissionsThatItHandsOutWhileItIsStillFadingIn) {
    // One mission is open, so two places are free. They take numbers 8 and 9, which brings next to
    // 10.
    MissionPhone phone{account().openMissions({{2, {7}}}, 8)};
    phone.openMissions();
    EXPECT_EQ(phone.findAll("mission_list").size(), 3);
    EXPECT_EQ(phone.storedMissions().next, 10);
    EXPECT_FALSE(phone.game().loading.shown());
}

TEST(MissionView, SaysWhenNoMissionIsLeftAndBearsNumbersThatItDoesNotKnow) {
    // At level 249 nothing is open and nothing is left to hand out. Both the start menu and the
    // mission view have to say so instead of showing an empty list.
    MissionPhone done{account().proficiency(249)};
    done.enter(ViewId::mode_home, {.play = 3});
    done.wait(1s);
    done.screenshot("no_missions_start_menu");
    EXPECT_TRUE(done.showsText(done.game().text(Text::NoMissions)));
    done.openMissions();
    done.screenshot("no_missions");
    EXPECT_TRUE(done.showsText(done.game().text(Text::NoMissions)));

    // Numbers and ease steps outside the known data still occupy their places. With three entries
    // there is no free place, so all three are listed and nothing is saved.
    MissionPhone odd{account().openMissions({{-1, {}}, {2, {3, 77}}, {900, {5, -2}}}, 4)};
    odd.openMissions();
    EXPECT_EQ(odd.findAll("mission_list").size(), 3);
    EXPECT_THAT(odd.network.payloads("findCase@save"), IsEmpty());
}

TEST(MissionView, SellsEasierTargetsDownToTheLastAndClearsOneThatIsMet) {
    MissionPhone phone{account().diamonds(200).openMissions({{1, {0, 2}}, {2, {80}}, {3, {}}}, 4)};
    phone.openMissions();
    // Opening the popup and closing it again must not cost anything. The ledger at the end proves
    // it, as it holds just the two purchases made later.
    phone.tap("button_missionhelp");
    phone.tap("batsu");
    EXPECT_FALSE(phone.shows("mission_help"));

    phone.buyEaseStep();
    EXPECT_EQ(phone.storedMissions().data.at(1).easeStep, 3);
    EXPECT_TRUE(phone.showsText(phone.textOf(1, 3)));
    // Step 3 is the last for mission 1, so its button disappears and the buttons of missions 2 and
    // 3 remain. The next purchase therefore goes to mission 2.
    EXPECT_EQ(phone.findAll("button_missionhelp").size(), 2);

    phone.buyEaseStep();
    phone.takeCard();
    // Progress 80 was short of the first target of mission 2 but meets the eased one, so the
    // purchase clears the mission at once. The diamonds go 200 - 100 - 100 + 10 = 10.
    EXPECT_FALSE(phone.storedMissions().data.contains(2));
    EXPECT_EQ(phone.storedPlayer().diamond, 10);
    EXPECT_THAT(phone.ledger(), ElementsAre("-100|100|7", "-100|0|7", "10|10|3"));
}

TEST(MissionView, SendsAPlayerWhoCannotPayForAnEasierTargetToTheShop) {
    // A step costs 100, so this player is one diamond short. The attempt must not write anything.
    MissionPhone phone{account().diamonds(99)};
    phone.openMissions();
    phone.buyEaseStep();
    EXPECT_THAT(phone.network.payloads("findCase@save"), IsEmpty());

    phone.documents.files["paymentCheck1"] = "OK";
    phone.tap("button_dia");
    phone.settle();
    phone.tap("button_buy");
    phone.answerAlert(1);
    phone.answerAlert();
    // The shop adds 100 to the untouched 99, which also shows that the failed attempt took
    // nothing.
    EXPECT_THAT(phone.numbers("book"), ElementsAre("199", "0"));
}

TEST(MissionView, HintsShowHowACreatureIsBred) {
    MissionPhone phone{account().proficiency(30).openMissions({{1, {}}, {2, {}}, {120, {}}}, 121)};
    phone.openMissions();
    ASSERT_EQ(phone.findAll("button_help").size(), 1);
    phone.tap("button_help");
    EXPECT_LT(phone.find("chara/3_1").x(), phone.find("chara/2_1").x());
    // The hint lies over the view, so a tap on the back button must not get through to it. If it
    // did, the phone would have left the mission view by the time it settles.
    phone.tap("button_back");
    phone.tap("ok");
    phone.settle();
    EXPECT_EQ(phone.view(), ViewId::mode_mission);
    EXPECT_FALSE(phone.showsText(phone.game().text(Text::HintHeading)));
}

// On a device the tap changes nothing, while in the simulator it completes mission 1 and pays its
// 50 diamonds.
TEST(MissionView, ATapReachesAMissionInTheSimulatorOnly) {
    for (const bool isSimulator : {false, true}) {
        MissionPhone phone{account(), {.device = {.isSimulator = isSimulator}}};
        phone.openMissions();
        phone.tap("mission_list");
        phone.settle();
        EXPECT_EQ(phone.storedPlayer().diamond, isSimulator ? 50 : 0);
    }
}

TEST(MissionView, LeadsToTheTitleWithoutAnAccountOrABackEnd) {
    Phone stranger;
    stranger.enter(ViewId::mode_mission);
    EXPECT_TRUE(stranger.showsNetworkError());

    MissionPhone phone{account()};
    // The server does answer here, but with something that is no time. That must end like a lost
    // connection, with an alert that leads to the title.
    phone.network.spoil("getTime", Fate::answered("<html>"));
    phone.openMissions();
    ASSERT_TRUE(phone.showsNetworkError());
    phone.answerAlert();
    EXPECT_EQ(phone.view(), ViewId::mode_title);
}

TEST(MissionView, EveryMissionHasItsPicturesAndKeepsClearOfItsButtons) {
    for (const std::string language : {"ja", "zh-Hans", "zh-Hant"}) {
        MissionPhone phone{account(), {.device = {.uiLanguage = language}}};
        const Node layer = phone.game().gm.front_ui.addGroup();
        for (int number = 1; number <= getMissionData(missionSummary).max; ++number) {
            // The previous mission has to go first, or the searches below could find its text or
            // its button.
            layer.removeChildren();
            // One below the uneased target is the highest progress at which the mission is still
            // open.
            phone.game().MISSIONS = {.data = {{number, {getMissionData(number).target(0) - 1}}}, .next = 250};
            mission(phone.game(), layer, layer, MissionContext::mission, {});
            const Node text = phone.findText(phone.textOf(number));
            EXPECT_GT(text.xScale(), 0.75) << "too small to read: " << text.text();
            // Missions without a hint have no button to stay clear of, so for them the check of
            // the text size is enough.
            if (!phone.shows("button_help")) continue;
            EXPECT_LT(text.boundsOnScreen().right(), phone.find("button_help").boundsOnScreen().left);
        }
    }
}

TEST(MissionView, LeavesEveryTextOnTheScreenAndApartInEveryLanguage) {
    for (const std::string language : {"ja", "zh-Hans", "zh-Hant"}) {
        int hinted = 1;
        while (!getMissionData(hinted).hint) ++hinted;
        MissionPhone phone{account().diamonds(40).openMissions({{1, {}}, {hinted, {}}, {hinted + 1, {}}}, hinted + 2),
                           {.device = {.uiLanguage = language}}};
        // A popup is read on its own, over the dimmed screen.
        const auto look = [&](const std::string& name, const std::function<Node()>& layer) {
            phone.wait(900ms);
            phone.screenshot("mission_" + name + "-" + language);
            // The layer comes as a function because a popup does not exist until it has been
            // opened. It is looked up here, after the wait.
            EXPECT_THAT(crowdedTexts(layer()), IsEmpty()) << name << ", " << language;
        };
        phone.openMissions();
        look("view", [&] { return phone.engine().root(); });
        phone.tap("button_help");
        look("hint", [&] { return phone.find("ok").parent(); });
        phone.tap("ok");
        phone.tap("button_missionhelp");
        look("ease", [&] { return phone.find("batsu").parent(); });
    }
}

} // namespace
} // namespace pebpeb::test
