/*
 * Checks what follows a round: the saved mission counts, the reward card, the posting of the score
 * and the top eight. Most tests skip the play itself: ResultPhone enters a round and hands a ready
 * outcome to submitScore(), which builds the results on the screen. What appears depends on the
 * level before the round, since the window with the rankings needs level 20. From there the tests
 * press buttons, spoil single requests and compare the alerts, the stored records and the copies
 * in the game's memory.
 */
#include "catalogue/mission_data.h"
#include "support/round_player.h"
#include "support/sight.h"
#include "views/mode_game/results/results.h"

#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

// In seconds, like the times that it is subtracted from.
constexpr UnixTime day = 86'400;
constexpr auto posted = "スコアを登録しました";

/// A player in the play view, for whom the results come without a round being played.
struct ResultPhone : Phone {
    explicit ResultPhone(const AccountSeed& seed, PhoneOptions options = {}) : Phone(seed, std::move(options)) {
        enterRound(*this, 1);
        // Entering the round sends requests of its own. Clearing the log keeps them out of the
        // payload counts in the tests.
        network.log.clear();
    }

    /// `counted` is the progress that the round has made.
    void endRound(int level, std::int64_t score, const Missions::Open& counted = {}) {
        // The level is taken from the record as it stands before the round's counts are submitted.
        // The last field says whether the round has moved any mission.
        mode_game::RoundOutcome outcome{level, getSLV(*game().MISSIONS), score, counted, !counted.empty()};
        // An insert leaves existing keys alone, so the round's progress wins and the other open
        // missions are filled in from the record. With {9: 15} counted and {9: 4} stored, mission
        // 9 stays at 15.
        outcome.missionData.insert(game().MISSIONS->data.begin(), game().MISSIONS->data.end());
        mode_game::submitScore(game(), game().gm.camera.children().back().addGroup(), outcome);
        settle();
    }

    void choose(std::string_view button) {
        tap(button);
        settle();
    }

    void takeCard() {
        // The card has to land before it can be tapped, and it needs a moment to leave afterwards.
        wait(1800ms);
        tapAt({160, 400});
        wait(500ms);
    }

    /// Which plate each row of the top eight has, from the top.
    std::vector<std::string> plates() const {
        // The search goes by picture, so the rows come out grouped by plate. Keying them by their
        // upper edge puts them back in order from the top, which relies on no two rows sharing the
        // same edge.
        std::map<double, std::string> byHeight;
        for (const std::string kind : {"1", "2", "3", "4", "my"}) {
            for (const Node plate : findAll("ranking_list_" + kind)) byHeight[plate.boundsOnScreen().top] = kind;
        }
        std::vector<std::string> kinds;
        for (const auto& [top, kind] : byHeight) kinds.push_back(kind);
        return kinds;
    }
};

/// The rankings are open to this player, and no score reaches one of the open missions.
AccountSeed veteran() {
    // Next is 24 and three missions are open, so the level is 24 - 1 - 3 = 20, the first with
    // rankings.
    return account().openMissions({{20, {}}, {22, {}}, {23, {}}}, 24);
}

TEST(Results, ARealRoundEndsInItsRewardAndTheNextMission) {
    Phone phone{account()};
    enterRound(phone, 1);
    playRound(phone);
    EXPECT_TRUE(phone.shows("mission_clear"));
    // Mission 1 alone pays 50. The played round may earn more, hence no exact number.
    EXPECT_GE(phone.storedPlayer().diamond, 50);
    EXPECT_FALSE(phone.storedMissions().data.contains(1));
    // Progress on mission 2 shows that the counts of a mission that stays open are saved along
    // with the reward.
    EXPECT_GT(phone.storedMissions().data.at(2).progress, 0);
}

TEST(Results, SaveTheRoundsCountsOnceAndOnlyWhenOneHasMoved) {
    // Missions 7 and 11 ask for a score, at levels 1 and 2.
    const AccountSeed seed = account().openMissions({{7, {1000}}, {9, {4}}, {11, {}}}, 12);
    // A score equal to the recorded 1000 is no progress, so nothing is sent. One point more is.
    ResultPhone idle{seed};
    idle.endRound(1, 1000);
    EXPECT_THAT(idle.network.payloads("findCase@save"), IsEmpty());
    EXPECT_FALSE(idle.shows("button_missionhelp"));

    ResultPhone better{seed};
    better.endRound(1, 1001);
    EXPECT_EQ(toJson(better.storedMissions().data), R"({"7":[1001,0],"9":[4,0],"11":[0,0]})");

    ResultPhone clearing{seed};
    // Progress 15 completes mission 9, and mission 12 takes its place. The score of 0 must not
    // lower the 1000 that mission 7 already has.
    clearing.endRound(1, 0, {{9, {15}}});
    clearing.takeCard();
    clearing.settle();
    EXPECT_EQ(toJson(clearing.storedMissions().data), R"({"7":[1000,0],"11":[0,0],"12":[0,0]})");
    EXPECT_THAT(clearing.network.payloads("table@missions"), SizeIs(2)) << "the round's and the reward's";
    EXPECT_EQ(clearing.audio.timesPlayed(music::result), 1);
}

TEST(Results, ALateResendOfTheCountsDoesNotOpenAClearedMissionAgain) {
    ResultPhone phone{account()};
    // The request never reaches the server, and the phone learns of it 30 frames later with an
    // empty answer.
    const Fate timeOut{.reachesServer = false, .answer = HttpResponse{}, .frames = 30};
    // The counter lives inside the lambda, so just the first request from here on times out and
    // the later ones go through. If the resent counts were written after the reward, they would
    // bring mission 1 back.
    phone.network.fate = [&, sends = 0](const Sent&) mutable { return ++sends == 1 ? timeOut : Fate{}; };
    phone.endRound(1, 100);
    EXPECT_FALSE(phone.storedMissions().data.contains(1));
    EXPECT_EQ(phone.storedPlayer().diamond, 50);
}

TEST(Results, StaySimpleForThePlayerWhoReachesTheRankingsInThisRound) {
    // The round starts at level 19 and its reward leads to 20. The results go by the level before
    // the round, so there is no button for posting the score yet.
    ResultPhone phone{account().proficiency(19)};
    phone.endRound(2, 40'000);
    phone.takeCard();
    ASSERT_EQ(getSLV(phone.storedMissions()), 20);
    EXPECT_THAT(phone.numbers("book"), ElementsAre("40000"));
    EXPECT_FALSE(phone.shows("ok"));
    phone.choose("button_retry");
    EXPECT_TRUE(phone.shows("button_start") && phone.shows("button_lv2")) << "the start menu of the same level";
}

TEST(ScorePost, RaisesTheBestAndTheDaysBest) {
    struct Case {
        const char* name;
        std::int64_t dayBest;
        UnixTime age;
        std::int64_t score;
        std::int64_t bestAfter;
        std::int64_t dayBestAfter;
    };
    // The age is that of the day's best. A day's best exactly 86,400 seconds old still holds, so
    // 100 does not replace 500. One second later it has lapsed and even a score of 0 takes its
    // place, while the overall best stays at 900.
    constexpr std::int64_t best = 900;
    const Case cases[] = {
        {"a new best", 500, 60, 901, 901, 901},    {"the day's best only", 500, 60, 900, 900, 900},
        {"equal to both", 900, 60, 900, 900, 900}, {"a day's best of exactly a day ago", 500, day, 100, 900, 500},
        {"an older one", 500, day + 1, 0, 900, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ResultPhone phone{veteran().scored(2, {best, each.dayBest, testEpoch - each.age})};
        // The server's clock is pinned to testEpoch, so that the ages at the edge of the day come
        // out to the second.
        phone.network.spoil("getTime", Fate::answered(std::to_string(testEpoch)));
        phone.endRound(2, each.score);
        // Equalling the best does not count as a new one.
        EXPECT_EQ(phone.shows("highscore"), each.score > best);
        phone.choose("ok");

        // Looking at the day's best is enough, because a new overall best raises the day's best
        // too. Without a change nothing is sent and the old time stays.
        const bool changed = each.dayBestAfter != each.dayBest;
        EXPECT_EQ(phone.alert().value().message, changed ? posted : "スコアは更新されませんでした");
        EXPECT_THAT(phone.network.payloads("findCase@save"), SizeIs(changed ? 1 : 0));
        const auto expected =
            testing::FieldsAre(each.bestAfter, each.dayBestAfter, changed ? testEpoch : testEpoch - each.age);
        // The record on the server and the copy in memory have to agree, or the next comparison
        // would start from stale numbers.
        EXPECT_THAT(phone.storedAccount().at(2), expected);
        EXPECT_THAT(phone.game().MASTERS->at(2), expected);
        phone.answerAlert();
        EXPECT_TRUE(phone.shows("title_ranking"));
    }
}

TEST(ScorePost, CanBeTriedAgainAfterAFailure) {
    // The first request gets no answer, the second gets one that does not confirm the post. Both
    // have to leave the ok button usable.
    for (const Fate& fate : {Fate::dropped(), Fate::answered("INSERT")}) {
        ResultPhone phone{veteran()};
        phone.endRound(3, 700);
        // Spoiled after the round has ended, so that the failure hits the post and not what came
        // before it.
        phone.network.spoil("table@masters", fate);
        phone.choose("ok");
        ASSERT_TRUE(phone.showsNetworkError());
        phone.answerAlert();

        phone.network.heal();
        phone.choose("ok");
        EXPECT_EQ(phone.alert().value().message, posted);
        EXPECT_EQ(phone.storedAccount().at(3).score, 700);
    }
}

TEST(ScorePost, ALaterLowerScoreKeepsOneWhosePostFailedOrWhoseAnswerWasLost) {
    // When only the answer is lost the server already has the 700, when the request is dropped it
    // does not. The phone cannot tell which happened, so it has to keep the 700 and send it with
    // the next post. Otherwise the later 300 would become the best.
    for (const Fate& fate : {Fate::answerLost(), Fate::dropped()}) {
        ResultPhone phone{veteran()};
        phone.endRound(3, 700);
        phone.network.spoil("table@masters", fate);
        phone.choose("ok");
        phone.answerAlert();

        phone.network.heal();
        phone.enter(ViewId::mode_game);
        phone.endRound(3, 300);
        phone.choose("ok");
        EXPECT_EQ(phone.alert().value().message, posted);
        EXPECT_THAT(phone.storedAccount().at(3), testing::FieldsAre(700, 700, testing::_));
    }
}

TEST(TopEight, RanksTheLastDaysScoresAndMarksThePlayer) {
    struct Case {
        std::vector<std::int64_t> others;
        std::int64_t own;
        std::vector<std::string> plates;
        std::vector<std::string> digits;
    };
    // Ties share a rank and the next rank is skipped: two scores of 500 are both first and the
    // next row is third. In the last case 50 comes fifth on the player's own plate, both 40s are
    // sixth, 30 is eighth and 20 drops out. Digits are drawn from the fourth row on, and rows
    // without a score are still ranked.
    const Case cases[] = {
        {{}, 0, {"1", "2", "3", "4", "4", "4", "4", "4"}, {"4", "5", "6", "7", "8"}},
        {{500, 300}, 500, {"1", "1", "3", "4", "4", "4", "4", "4"}, {"4", "5", "6", "7", "8"}},
        {{90, 80, 70, 60, 40, 40, 30, 20}, 50, {"1", "2", "3", "4", "my", "4", "4", "4"}, {"4", "5", "6", "6", "8"}},
    };
    for (const Case& each : cases) {
        // The overall best of 999 differs from the day's best on purpose: if 999 showed up, the
        // list would be reading the wrong column.
        ResultPhone phone{veteran().scored(2, {999, each.own, testEpoch})};
        for (const std::int64_t score : each.others) phone.world().add(account().scored(2, {score, score, testEpoch}));
        // A score exactly one day old is already out of the list.
        phone.world().add(account().named("yesterday").scored(2, {999, 999, testEpoch - day}));
        phone.network.spoil("getTime", Fate::answered(std::to_string(testEpoch)));
        phone.endRound(2, 1);
        // Closing the window leads to the list without posting the score, so no save may follow.
        phone.choose("batsu");

        EXPECT_THAT(phone.plates(), ElementsAreArray(each.plates));
        EXPECT_THAT(phone.numbers("combo"), ElementsAreArray(each.digits));
        EXPECT_FALSE(phone.showsText("yesterday") || phone.showsText("999"));
        EXPECT_THAT(phone.network.payloads("findCase@save"), IsEmpty());
    }
}

TEST(TopEight, LeadsOn) {
    struct Case {
        const char* button;
        ViewId view;
    };
    const Case cases[] = {
        {"button_result_mission", ViewId::mode_mission},
        {"button_retry", ViewId::mode_home},
        {"button_title", ViewId::mode_home},
        {"button_more", ViewId::mode_ranking},
    };
    for (const Case& each : cases) {
        ResultPhone phone{veteran()};
        phone.endRound(2, 1);
        phone.choose("batsu");
        phone.choose(each.button);
        EXPECT_EQ(phone.view(), each.view) << each.button;
        if (each.view != ViewId::mode_ranking) continue;
        // The full ranking has to open at the level that was just played.
        EXPECT_THAT(phone.network.payloads("rankfb"), ElementsAre(testing::HasSubstr("lv2")));
    }
}

TEST(Results, NoFailureLeavesThePlayerStuck) {
    struct Case {
        const char* request;
        Fate fate;
        const char* button;
        /// Of the alert that comes sooner or later.
        int wayOut;
    };
    // The first failure comes by itself, so no button is pressed for it. In the getTime cases the
    // network alert is not what shows, and the way to the title is the second answer of the alert,
    // index 1.
    const Case cases[] = {
        {"table@missions", Fate::dropped(), nullptr, 0},
        {"table@masters", Fate::answered("[{"), "batsu", 0},
        {"getTime", Fate::dropped(), "batsu", 1},
        {"getTime", Fate::answered("soon"), "ok", 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.request);
        ResultPhone phone{veteran()};
        phone.network.spoil(each.request, each.fate);
        phone.endRound(2, 1, {{20, {3}}});
        if (each.button) phone.choose(each.button);
        EXPECT_EQ(phone.showsNetworkError(), each.wayOut == 0);
        phone.waitUntil([&] { return phone.alert().has_value(); });
        phone.answerAlert(each.wayOut);
        EXPECT_EQ(phone.view(), ViewId::mode_title);
        // The counted progress has to survive in memory even when the save was dropped.
        EXPECT_EQ(phone.game().MISSIONS->data.at(20).progress, 3);
    }
}

class ResultLooks : public testing::TestWithParam<const char*> {
protected:
    // The language is read here and not stored, so this can be called only while a parameterised
    // test runs.
    static PhoneOptions options() { return {.device = {.uiLanguage = GetParam()}}; }

    static void look(Phone& phone, const std::string& name) {
        phone.wait(900ms);
        phone.screenshot("result_" + name + "-" + GetParam());
        EXPECT_THAT(crowdedTexts(phone.engine().root()), IsEmpty()) << name;
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, ResultLooks, testing::Values("ja", "zh-Hans", "zh-Hant"));

TEST_P(ResultLooks, LeaveEveryTextOnTheScreenAndApart) {
    ResultPhone simple{account(), options()};
    // This score reaches mission 1, which brings up the card that is looked at first.
    simple.endRound(1, 123'456);
    simple.wait(1800ms);
    look(simple, "card");
    simple.takeCard();
    simple.settle();
    look(simple, "simple");

    // The level of this seed comes to hinted - 1, and it has to be at least 20 for the rankings to
    // be open. The search has no upper end and counts on a hinted mission from 20 on.
    int hinted = 20;
    while (!getMissionData(hinted).hint) ++hinted;
    ResultPhone veteran{account().openMissions({{hinted, {}}, {hinted + 1, {}}, {hinted + 2, {}}}, hinted + 3),
                        options()};
    veteran.endRound(3, 1);
    look(veteran, "window");
    veteran.tap("button_help");
    look(veteran, "hint");
    veteran.tap("ok", 2);
    veteran.choose("ok");
    look(veteran, "posted");
    veteran.answerAlert();
    look(veteran, "top_eight");
}

} // namespace
} // namespace pebpeb::test
