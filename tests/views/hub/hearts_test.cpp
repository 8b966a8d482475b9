/*
 * Plays the hub's heart bar, the exchange of diamonds for hearts and the start of a round on a
 * simulated phone, and compares what the screen shows with what the server has stored. Hearts come
 * back one per 900 seconds, counted from `timebase`, so many tests set that field to place the
 * next heart at a known second. Others slow, break or replace single network messages to make
 * refills overlap trades and starts. A fault has to be set before the step that sends the message
 * it matches.
 */
#include "catalogue/mission_data.h"
#include "support/phone.h"

#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// An account whose wait for the next heart began some seconds ago.
AccountSeed waiting(int hearts, UnixTime seconds) {
    AccountSeed seed = account().hearts(hearts);
    // waiting(2, 880) sets the timebase 880 seconds back, so the third heart is due 20 seconds
    // into the test.
    seed.player.timebase -= seconds;
    return seed;
}

/// The stored bar, stock and diamonds.
std::string stored(const Phone& phone) {
    return phone.world().lines("SELECT play, stock, diamond FROM players").at(0);
}

std::size_t heartsShown(const Phone& phone) {
    return phone.findAll("ui/heart").size();
}

void openStartMenu(Phone& phone) {
    phone.openHub();
    phone.enter(ViewId::mode_home, {.play = 1});
    phone.wait(1s);
}

void awaitRound(Phone& phone) {
    phone.waitUntil([&] { return phone.view() == ViewId::mode_game; });
    phone.settle();
}

TEST(HeartBar, ShowsTheStockOrElseTheWait) {
    // A full bar has no wait and shows 00:00, while a stock takes the place of the wait even when
    // the bar is not full.
    for (const auto& [seed, count] : {std::pair{account().hearts(5), "00:00"}, {account().hearts(2, 3), "3ｺ"}}) {
        Phone phone{seed};
        phone.openHub();
        phone.wait(2s);
        EXPECT_EQ(heartsShown(phone), seed.player.play);
        EXPECT_THAT(phone.texts(), ElementsAre(count));
    }
}

TEST(HeartBar, CountsDownToTheNextHeartAndSavesIt) {
    Phone phone{waiting(2, 880)};
    phone.openHub();
    const auto left = [&] { return testEpoch + 20 - phone.world().now(); };
    phone.wait(5s);
    EXPECT_NEAR(std::stoi(phone.texts().at(0).substr(3)), left(), 2);
    EXPECT_THAT(phone.network.payloads("getTime"), SizeIs(1));

    phone.wait(17s);
    EXPECT_EQ(heartsShown(phone), 3);
    EXPECT_TRUE(phone.showsText("14:5"));
    EXPECT_EQ(phone.storedPlayer().play, 3);
    // The timebase moves on by exactly 900 seconds, from 880 before the epoch to 20 after it, and
    // not to the moment of the save, so seconds already waited count towards the next heart.
    EXPECT_EQ(phone.storedPlayer().timebase, testEpoch + 20);
    EXPECT_FALSE(phone.game().loading.shown());
}

TEST(HeartBar, RefillsOnceByTheServersRowHoweverSlowThatIs) {
    Phone phone{waiting(1, 0)};
    phone.openHub();
    // The server's row now differs from the app's one heart. Of 2000 seconds away, 1800 make two
    // hearts; they are added to the row's 2 and leave its stock of 7, giving 4|7|0.
    phone.world().sql("UPDATE players SET play = 2, stock = 7");
    phone.network.spoil("table@players", Fate::slow(100));
    phone.putAway(2000s);
    phone.wait(10s);
    EXPECT_EQ(stored(phone), "4|7|0");
    EXPECT_EQ(heartsShown(phone), 4);
    EXPECT_THAT(phone.network.payloads("getTime"), SizeIs(3)) << "the start, the resume and one refill";
}

TEST(HeartBar, ARowThatOwesNoHeartIsTakenWithoutASave) {
    Phone phone{waiting(2, 100)};
    phone.openHub();
    phone.world().sql("UPDATE players SET play = 3");
    // Only the app's copy goes back, so by its count 1100 seconds have passed and it asks for a
    // refill; the server's row has waited just 100 and owes nothing.
    phone.game().PLAYERS->timebase -= 1000;
    phone.network.log.clear();
    phone.wait(3s);
    EXPECT_THAT(phone.network.payloads("table@players"), SizeIs(1));
    EXPECT_THAT(phone.network.payloads("findCase@save"), IsEmpty());
    EXPECT_FALSE(phone.game().loading.shown());
    EXPECT_EQ(phone.game().PLAYERS->play, 3);
    EXPECT_EQ(heartsShown(phone), 2) << "the bar keeps its drawing until the next redraw";
    EXPECT_TRUE(phone.showsText("13:1"));
}

TEST(HeartBar, ARowThatAnotherDeviceFilledIsDrawnAndItsWaitMoved) {
    Phone phone{waiting(2, 100)};
    phone.openHub();
    // The row's timebase is now 1100 seconds back. One period is still added, giving -200,
    // although the bar is already full and gains no heart.
    phone.world().sql("UPDATE players SET play = 5, timebase = timebase - 1000");
    phone.game().PLAYERS->timebase -= 1000;
    phone.wait(3s);
    EXPECT_EQ(stored(phone), "5|0|0");
    EXPECT_EQ(phone.storedPlayer().timebase, testEpoch - 200);
    EXPECT_EQ(heartsShown(phone), 5);
    EXPECT_TRUE(phone.showsText("00:00"));
    EXPECT_FALSE(phone.game().loading.shown());
}

TEST(HeartBar, ARowThatComesLateDoesNotTakeBackATrade) {
    Phone phone{waiting(1, 2000).diamonds(150)};
    phone.openTitle();
    phone.network.spoil("getTime", Fate::slow(20));
    phone.game().gm.setView(ViewId::mode_home);
    phone.waitUntil([&] { return phone.shows("home_play"); });
    // The refill's load is answered so late that the trade is made first. The pack of 20 on top of
    // one heart gives 5 in the bar and 16 in stock; taking over the older row would bring back 1
    // heart and 150 diamonds.
    phone.network.spoil("findCase@load&table@players", Fate::slow(150));
    phone.wait(1500ms);
    phone.tap("button_plus");
    phone.tap("button_trade", 2);
    phone.wait(6s);
    phone.answerAlert();
    EXPECT_EQ(stored(phone), "5|16|0");
    EXPECT_THAT(phone.texts(), ElementsAre("16ｺ"));
}

TEST(HeartBar, AFailedRefillLosesNoHeart) {
    const std::pair<const char*, Fate> faults[] = {
        {"getTime", Fate::dropped()},
        {"getTime", Fate::answered("0")},
        {"table@players", Fate::answered("NoData")},
        {"table@players", Fate::answered("{")},
        {"findCase@save", Fate::dropped()},
    };
    for (const auto& [part, fate] : faults) {
        SCOPED_TRACE(part);
        Phone phone{waiting(0, 0)};
        phone.openHub();
        // 2000 seconds are worth two hearts, which must still be there when the hub opens again
        // after the failure.
        phone.putAway(2000s);
        phone.network.spoil(part, fate);
        phone.wait(4s);
        ASSERT_TRUE(phone.showsNetworkError());
        phone.network.heal();
        phone.answerAlert();
        EXPECT_FALSE(phone.alert());
        phone.openHub();
        EXPECT_EQ(heartsShown(phone), 2);
    }
}

TEST(HeartBar, AClockThatRunsAheadEarnsNothing) {
    // By the server the heart is due in 30 seconds. Both leads make the app think it due already,
    // 870 + 55 being over 900; the smaller lead is corrected silently, the larger one ends in the
    // network error.
    for (const auto& [lead, refused] : {std::pair{55, false}, {65, true}}) {
        Phone phone{waiting(2, 870)};
        phone.openHub();
        phone.game().TimeMaster += lead;
        phone.wait(2s);
        EXPECT_EQ(phone.showsNetworkError(), refused);
        EXPECT_EQ(phone.storedPlayer().play, 2);
        EXPECT_NEAR(phone.game().TimeMaster, phone.world().now(), 1);
    }
}

TEST(HeartBar, WithoutTheAccountLeadsOnceToTheTitleUnlessTheBarIsFull) {
    for (const int hearts : {PLAYMAX, 2}) {
        SCOPED_TRACE(hearts);
        Phone phone{account().hearts(hearts)};
        phone.openHub();
        phone.game().MASTERS.reset();
        phone.wait(3s);
        ASSERT_EQ(phone.showsNetworkError(), hearts < PLAYMAX);
        if (hearts == PLAYMAX) continue;
        phone.answerAlert();
        EXPECT_FALSE(phone.alert()) << "one alert, not one a second";
        EXPECT_EQ(phone.view(), ViewId::mode_title);
    }
}

TEST(HeartExchange, TradesAtThePriceOfEachRow) {
    // Row 1 sells 5 hearts for 50 diamonds, row 2 sells 20 for 150 and row 3 sells 50 for 300. The
    // bar fills first: 2 hearts and 20 more make 5 in the bar and 17 in stock. A ledger line holds
    // the change, the new balance and a code, 2 for a trade.
    const struct {
        AccountSeed seed;
        int row;
        const char* after;
        const char* ledger;
    } cases[] = {
        {account().hearts(0).diamonds(60), 1, "5|0|10", "-50|10|2"},
        {account().hearts(2).diamonds(150), 2, "5|17|0", "-150|0|2"},
        {account().hearts(5, 99).diamonds(301), 3, "5|149|1", "-300|1|2"},
    };
    for (const auto& [seed, row, after, ledger] : cases) {
        Phone phone{seed};
        phone.openHub();
        phone.tap("button_plus");
        phone.tap("button_trade", row);
        phone.answerAlert();
        EXPECT_EQ(stored(phone), after);
        EXPECT_THAT(phone.ledger(), ElementsAre(ledger));
        EXPECT_EQ(heartsShown(phone), 5);
        EXPECT_FALSE(phone.game().loading.shown());
    }
}

TEST(HeartExchange, CountsOnlyThePackThatTheMissionNames) {
    // Looks the mission up by its type, so the test does not depend on its number; the loop relies
    // on the catalogue having one.
    int number = 1;
    while (getMissionData(number).type != MissionType::buyHearts) ++number;
    Phone phone{account().diamonds(200).openMissions({{number, {}}}, number + 1)};
    phone.openHub();
    for (const auto& [row, progress] : {std::pair{2, 0}, {1, 50}}) {
        phone.tap("button_plus");
        phone.tap("button_trade", row);
        phone.answerAlert();
        EXPECT_EQ(phone.storedMissions().data.at(number).progress, progress);
    }
}

TEST(HeartExchange, AGreyRowTradesOnlyOnceDiamondsHaveBeenBought) {
    Phone phone{account().diamonds(49)};
    phone.documents.files["paymentCheck1"] = "OK";
    phone.openHub();
    phone.tap("button_plus");
    phone.tap("button_trade", 1);
    EXPECT_EQ(stored(phone), "5|0|49");

    phone.tap("button_dia");
    phone.tap("button_buy", 1);
    phone.answerAlert(1);
    while (phone.alert()) phone.answerAlert();
    EXPECT_THAT(phone.numbers("book"), ElementsAre("149"));
    phone.tap("button_trade", 1);
    EXPECT_EQ(stored(phone), "5|5|99");
}

TEST(HeartExchange, ItsDiamondsButtonBreathesUntilItIsTapped) {
    Phone phone{account()};
    phone.documents.files["paymentCheck1"] = "OK";
    phone.openHub();
    phone.tap("button_plus");
    // Collects the distinct scales of one second: more than two mean that the button moves, a lone
    // 0.5 that it rests.
    const auto scalesForASecond = [&] {
        std::set<double> scales;
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            phone.step();
            scales.insert(phone.find("button_dia").xScale());
        }
        return scales;
    };
    EXPECT_THAT(scalesForASecond(), SizeIs(testing::Gt(2)));

    phone.tap("button_dia");
    phone.tap("batsu");
    ASSERT_FALSE(phone.shows("button_buy"));
    EXPECT_THAT(scalesForASecond(), ElementsAre(0.5));
}

TEST(HeartExchange, ASaveThatIsNoUpdateWritesNoLedgerRow) {
    Phone phone{account().diamonds(50)};
    phone.openHub();
    // The player's row exists, so its save is expected to be answered as an update; INSERT is
    // taken for a failure.
    phone.network.spoil("table@players", Fate::answered("INSERT"));
    phone.tap("button_plus");
    phone.tap("button_trade", 1);
    EXPECT_TRUE(phone.showsNetworkError());
    phone.answerAlert();
    EXPECT_THAT(phone.ledger(), IsEmpty());

    phone.openHub();
    phone.tap("button_plus");
    EXPECT_TRUE(phone.shows("button_trade")) << "the popup that went with the hub does not count as open";
}

TEST(HeartExchange, CannotBeClosedWhileATradeIsSavedThoughARefillEndsMeanwhile) {
    Phone phone{waiting(2, 0).diamonds(50)};
    phone.openHub();
    phone.tap("button_plus");
    phone.network.log.clear();
    // The load returns after 30 frames and the trade's own message after 150, so the refill ends,
    // and hides the indicator, while the trade is still under way.
    phone.network.spoil("findCase@load&table@players", Fate::slow(30));
    phone.network.spoil("diamond", Fate::slow(150));
    // The app's clock runs a little ahead, so the tick asks for a refill that the server's time then finds not due.
    phone.game().setClock(phone.game().TimeMaster + 30);
    // With the 30 seconds of lead this makes 910 for the app, past the 900 it waits for.
    phone.game().PLAYERS->timebase -= 880;
    phone.tap("button_trade", 1);
    phone.wait(2s);
    ASSERT_THAT(phone.network.payloads("findCase@load&table@players"), SizeIs(1));
    ASSERT_FALSE(phone.game().loading.shown()) << "the refill has stopped the indicator";
    ASSERT_FALSE(phone.alert());
    phone.tap("batsu");
    phone.wait(5s);
    ASSERT_TRUE(phone.alert()) << "the trade is confirmed";
    phone.answerAlert();
    EXPECT_FALSE(phone.shows("button_trade"));
    EXPECT_EQ(heartsShown(phone), 5);
    EXPECT_THAT(phone.ledger(), ElementsAre("-50|0|2"));
}

TEST(HeartExchange, IsRefusedToAFullStock) {
    // The limit is a stock of 100: at 99 a trade still goes through, as in the price table.
    Phone phone{account().hearts(5, 100).diamonds(50)};
    phone.openHub();
    phone.tap("button_plus");
    EXPECT_FALSE(phone.shows("button_trade"));
    EXPECT_TRUE(phone.showsText(phone.game().text(Text::TooManyHeartsToExchange)));
    phone.tap("ok");
    EXPECT_THAT(phone.texts(), ElementsAre("100ｺ"));
}

TEST(HeartExchange, StandsInForTheMenusOfAPlayerWithoutHearts) {
    Phone phone{account().hearts(0).diamonds(50)};
    phone.openHub();
    phone.tap("home_play");
    phone.tap("batsu");
    EXPECT_FALSE(phone.shows("button_trade"));
    EXPECT_TRUE(phone.shows("home_play"));

    phone.enter(ViewId::mode_home, {.play = 2});
    phone.tap("button_trade", 1);
    phone.answerAlert();
    EXPECT_TRUE(phone.shows("button_start") && phone.shows("button_lv2"));
}

TEST(GameStart, SpendsOneHeartHoweverOftenItIsTapped) {
    for (const auto& [seed, after] : {std::pair{waiting(5, 5000), "4|0|0"}, {account().hearts(0, 1), "0|0|0"}}) {
        Phone phone{seed};
        openStartMenu(phone);
        for (int tap = 0; tap < 3; ++tap) phone.tap("button_start");
        awaitRound(phone);
        EXPECT_EQ(stored(phone), after);
        // A full bar can leave an old timebase behind. Were it kept after the start, its 5000
        // seconds would count as five hearts and refill the spent one at once.
        EXPECT_GE(phone.storedPlayer().timebase, testEpoch);
    }
}

TEST(GameStart, CountsTheShownStockDown) {
    // Stock is spent before the bar: 3 becomes 2, and 1 becomes none, which brings back the 00:00
    // of a full bar.
    for (const auto& [stock, count] : {std::pair{3, "2ｺ"}, {1, "00:00"}}) {
        Phone phone{account().hearts(5, stock)};
        openStartMenu(phone);
        phone.tap("button_start");
        phone.wait(1100ms);
        EXPECT_EQ(phone.texts().at(0), count);
    }
}

TEST(GameStart, ARefillAtAnyMomentOfItNeitherStopsItNorAddsOrLosesAHeart) {
    // The refill falls due at second 10, and eleven runs move the tap by 0 to 70 frames from
    // second 8. Whatever the order, 2 hearts plus one refilled less one spent is 2.
    for (int frames = 0; frames < 75; frames += 7) {
        SCOPED_TRACE(frames);
        Phone phone{waiting(2, 890)};
        openStartMenu(phone);
        phone.network.spoil("table@players", Fate::slow(12));
        phone.waitUntil([&] { return phone.game().TimeMaster == testEpoch + 8; });
        phone.step(frames);
        phone.waitUntil([&] { return !phone.game().loading.shown(); });
        phone.tap("button_start");
        awaitRound(phone);

        phone.enter(ViewId::mode_home);
        phone.wait(5s);
        EXPECT_EQ(phone.storedPlayer().play, 2);
        EXPECT_EQ(phone.storedPlayer().timebase, testEpoch + 10);
    }
}

TEST(GameStart, TheHeartInFlightOutlastsARefillOfTheBar) {
    Phone phone{waiting(2, 890)};
    openStartMenu(phone);
    // Tapping at second 9 lets the refill due at second 10 arrive while the spent heart is in
    // flight.
    phone.waitUntil([&] { return phone.game().TimeMaster == testEpoch + 9 && !phone.game().loading.shown(); });
    phone.tap("button_start");
    phone.waitUntil([&] { return phone.game().PLAYERS->play == 3; });
    phone.wait(100ms);
    EXPECT_EQ(heartsShown(phone), 4) << "three in the bar, and the one on its way to the button";
}

TEST(GameStart, NoRoundBeginsUnlessTheHeartIsSaved) {
    Phone phone{account()};
    openStartMenu(phone);
    phone.network.spoil("table@players");
    phone.tap("button_start");
    phone.wait(2s);
    ASSERT_TRUE(phone.showsNetworkError());
    phone.answerAlert();
    EXPECT_EQ(phone.view(), ViewId::mode_title);
}

} // namespace
} // namespace pebpeb::test
