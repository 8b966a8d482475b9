/*
 * Checks the daily log-in bonus, first the plain rule that picks the day and its diamonds, then
 * the whole path on a simulated phone: opening the hub, saving the new day and balance, writing
 * the ledger and drawing the board. Seeds set the time of the last log-in and its place in the
 * cycle. Some tests lose or delay single messages, so that the bonus meets tips, mission rewards
 * and resends.
 */
#include "support/phone.h"
#include "views/mode_home/login_bonus.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace pebpeb::test {
namespace {

using mode_home::dueLoginBonus;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

constexpr UnixTime day = 86400;

/// Puts the device into another time zone while it lives.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // getenv's pointer may not outlive the setenv below, so the text is copied first; with TZ
        // unset, before_ stays empty.
        if (const char* old = std::getenv("TZ")) before_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        // An unset TZ is not the same as an empty one, so it is removed again rather than set.
        before_ ? setenv("TZ", before_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> before_;
};

TEST(LoginBonus, FollowsTheCycleHoweverManyDaysWereMissed) {
    // Day 5 pays 50, day 10 pays 100 and the other days here 10. After day 10, and from a count
    // outside the cycle such as -7 or 99, it starts again at day 1.
    for (const auto& [last, next, diamonds] :
         {std::tuple{0, 1, 10}, {3, 4, 10}, {4, 5, 50}, {9, 10, 100}, {10, 1, 10}, {-7, 1, 10}, {99, 1, 10}}) {
        EXPECT_THAT(dueLoginBonus({.login = testEpoch - 7 * day, .logincount = last}, testEpoch),
                    Optional(FieldsAre(next, diamonds)));
    }
}

TEST(LoginBonus, TheDayChangesAtTheDevicesMidnight) {
    // POSIX writes the offset with the sign turned round: JST-9 is nine hours ahead of UTC.
    const TimeZone japan{"JST-9"};
    const UnixTime midnight = testEpoch + day / 2;
    EXPECT_TRUE(dueLoginBonus({.login = midnight - 60}, midnight + 60));
    EXPECT_FALSE(dueLoginBonus({.login = midnight}, midnight + day - 1));
    // 366 days on, past a leap day, the month and day are the same again and just the year
    // differs.
    EXPECT_TRUE(dueLoginBonus({.login = midnight}, midnight + 366 * day));
    EXPECT_FALSE(dueLoginBonus({.login = midnight}, /*now*/ 0));
}

TEST(LoginBonus, IsSavedBeforeTheBoardAndPaidOnceADay) {
    Phone phone{account().proficiency(1).diamonds(120).lastLogin(testEpoch - day, 4)};
    phone.openHub();
    EXPECT_THAT(phone.ledger(), ElementsAre("50|170|8"));
    phone.wait(2s);
    EXPECT_TRUE(phone.shows("login_dia_50") && phone.showsText("×120→170"));
    EXPECT_EQ(phone.findAll("chara/1_1").size() + phone.findAll("chara/1_2").size(), 5) << "days 6 to 10";

    phone.restart();
    phone.openHub();
    EXPECT_FALSE(phone.shows("login_base"));
    phone.putAway(24h);
    phone.enter(ViewId::mode_home);
    EXPECT_THAT(phone.ledger(), ElementsAre("50|170|8", "10|180|8"));
    EXPECT_EQ(phone.storedPlayer().diamond, 180);
}

TEST(LoginBonus, ShowsItsBoardWhereATipHasClosedBefore) {
    Phone phone{account().withTips().proficiency(7).diamonds(150)};
    phone.openHub();
    phone.tap("home_play");
    phone.wait(2s);
    phone.tap("ok");
    phone.wait(1s);
    ASSERT_FALSE(phone.shows("ok"));
    phone.tap("button_back");

    // The day turns while the hub stays open, and a trade's new build of the screen pays the bonus.
    phone.putAway(24h);
    phone.wait(1s);
    phone.tap("button_plus");
    phone.tap("button_trade", 1);
    phone.answerAlert();
    phone.wait(2s);
    // The trade comes first, 150 to 100, and the bonus of day 2 then makes 110.
    EXPECT_THAT(phone.ledger(), ElementsAre("-50|100|2", "10|110|8"));
    EXPECT_TRUE(phone.shows("login_base"));
}

TEST(LoginBonus, NeitherItsBoardNorATipIsLostWhereTheyMeet) {
    // The start menu that opens with the hub brings a tip with it, and the bonus is saved meanwhile.
    for (const bool boardOverTip : {true, false}) {
        SCOPED_TRACE(boardOverTip ? "the board is drawn over the tip" : "the board is drawn while the tip fades out");
        Phone phone{account().withTips().proficiency(7).diamonds(150).lastLogin(testEpoch - day, 1)};
        phone.skipTips();
        // The tips are marked as shown, then the marks of these two are removed, so that they can
        // come up.
        for (const int tip : {201, 202}) phone.documents.files.erase("navi" + std::to_string(tip));
        phone.settle();
        // 2 frames bring the board while the tip stands. 60 leave time to tap its OK at frame 48,
        // so the answer arrives as the tip fades.
        const int answerFrames = boardOverTip ? 2 : 60;
        phone.network.spoil("logincount", Fate::slow(answerFrames));
        phone.waitUntil([&] { return phone.game().gm.setView(ViewId::mode_home, Post{.play = 1}); });
        phone.waitUntil([&] { return !phone.network.payloads("logincount").empty(); });
        const Text level2 = Text::Level2OpenTip;

        if (!boardOverTip) {
            // The OK acts 140 ms after the tap, and the tip then fades for 500 ms.
            phone.step(answerFrames - 12);
            // As a refill of the heart bar does while the bonus is saved.
            phone.game().loading.stopFunc();
            phone.tap(phone.find("ok"));
            phone.wait(1s);
        }
        phone.wait(4s);
        ASSERT_TRUE(phone.shows("login_base"));
        // When both are open the board lies on top, and its OK is the last one found.
        phone.tap(phone.findAll("ok").back());
        phone.wait(1s);
        EXPECT_FALSE(phone.shows("login_base"));
        if (boardOverTip) {
            EXPECT_TRUE(phone.showsText(phone.game().text(level2)));
            phone.tap("ok");
            phone.wait(1s);
        }
        EXPECT_TRUE(phone.showsText(phone.game().text(Text::ProficiencyTip1)));
        EXPECT_THAT(phone.ledger(), ElementsAre("10|160|8"));
    }
}

TEST(LoginBonus, TheGlowTurnsBackwardsBehindAPlainBalance) {
    Phone phone{account().proficiency(1).diamonds(120).lastLogin(testEpoch - day, 4)};
    phone.openHub();
    phone.wait(4s);
    EXPECT_LT(phone.find("login_eff_1").rotation(), -50);
    EXPECT_EQ(std::ranges::count(phone.texts(), "×120→170"), 1) << "no shadow";
}

TEST(LoginBonus, IsInTheBalanceOfAStartMenuThatOpensWithIt) {
    Phone phone{account().proficiency(1).diamonds(50).lastLogin(0, 0)};
    phone.settle();
    phone.enter(ViewId::mode_home, {.play = 1});
    phone.wait(2s);
    phone.tap("ok");
    EXPECT_THAT(phone.numbers("book"), ElementsAre("60"));
}

TEST(LoginBonus, ItsResendDoesNotUndoARewardThatIsPaidMeanwhile) {
    Phone phone{account().openMissions({{2, {100, 0}}, {3, {}}, {4, {}}}, 5).lastLogin(0, 0)};
    phone.settle();
    phone.network.fate = [first = true](const Sent& sent) mutable {
        // exchange stands behind the &&, so the flag drops at the first matching message and its
        // resend goes through.
        const bool lost = sent.payload.find("logincount") != std::string::npos && std::exchange(first, false);
        return lost ? Fate{.reachesServer = false, .answer = HttpResponse{}, .frames = 30} : Fate{};
    };
    // Both payments add 10 to an empty balance. A resend with the balance of its first sending
    // would put 20 back to 10.
    phone.enter(ViewId::mode_home, {.play = 1});
    EXPECT_EQ(phone.storedPlayer().diamond, 20);
    EXPECT_THAT(phone.ledger(), ElementsAre("10|10|8", "10|20|3"));
}

TEST(LoginBonus, ItsLedgerRowIsNotStoredTwiceWhenItsAnswerIsLostBehindAnother) {
    Phone phone{account().openMissions({{2, {100, 0}}, {3, {}}, {4, {}}}, 5).lastLogin(0, 0)};
    phone.settle();
    phone.network.fate = [first = true](const Sent& sent) mutable {
        const bool lost = sent.payload.find("table@red") != std::string::npos && std::exchange(first, false);
        // Here the message reaches the server and just its answer is lost, so a resend carries a
        // row that is already stored.
        return lost ? Fate{.answer = HttpResponse{}, .frames = 30} : Fate{};
    };
    phone.enter(ViewId::mode_home, {.play = 1});
    EXPECT_THAT(phone.ledger(), ElementsAre("10|10|8", "10|20|3"));
}

TEST(LoginBonus, WaitsForTheFirstClearedMission) {
    Phone phone{account().lastLogin(0, 0)};
    phone.openHub();
    EXPECT_FALSE(phone.shows("login_base"));
    EXPECT_EQ(phone.storedPlayer().login, 0);
}

TEST(LoginBonus, AFailedSaveShowsNoBoardAndIsNotPaidTwice) {
    Phone phone{account().proficiency(1).lastLogin(0, 0)};
    // The server has paid but the app does not know. Opening the hub again must find the stored
    // day and stay at 10, not reach 20.
    phone.network.spoil("logincount", Fate::answerLost());
    phone.openHub();
    ASSERT_TRUE(phone.showsNetworkError());
    EXPECT_FALSE(phone.shows("login_base"));

    phone.network.heal();
    phone.answerAlert();
    phone.openHub();
    EXPECT_EQ(phone.game().PLAYERS->diamond, 10);
    EXPECT_EQ(phone.storedPlayer().diamond, 10);
}

} // namespace
} // namespace pebpeb::test
