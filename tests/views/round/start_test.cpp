/*
 * Tests how a round comes to its start: the filling of the container, the payment of start items,
 * the account lookup and the records that must be there beforehand. The tests enter the real view
 * through the phone, not a Scene, and spoil one condition at a time. A start that works shows the
 * score and the seconds as numbers on screen; one that fails shows a network error and no numbers.
 */
#include "support/round_player.h"

#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

using namespace testing;

std::vector<SpawnCode> codesIn(const RoundPlayer& player) {
    std::vector<SpawnCode> codes;
    for (const Node thing : player.things()) codes.push_back(codeOf(thing));
    return codes;
}

TEST(RoundStart, FillsTheContainerOutOfReachAndThenStartsTheClock) {
    for (const auto& [level, things, seconds] : {std::tuple{1, 20, "30"}, {2, 30, "60"}, {3, 40, "60"}}) {
        Phone phone{account()};
        RoundPlayer player{phone};
        enterRound(phone, level);
        phone.waitUntil([&] { return phone.shows("t1"); });
        phone.screenshot("countdown");
        // A press during the countdown must do nothing. No number is on screen yet, neither score
        // nor seconds.
        phone.tapAt(player.things().front().position());
        EXPECT_THAT(phone.numbers("book"), IsEmpty());

        player.awaitStart();
        phone.wait(500ms);
        phone.screenshot("start" + std::to_string(level));
        EXPECT_THAT(phone.numbers("book"), ElementsAre("0", seconds));
        // Only creatures of kinds 1 to 10 may fill the container; stones, food and fireworks have
        // no place in it.
        EXPECT_THAT(codesIn(player), AllOf(SizeIs(things), Each(AllOf(Ge(1), Le(10)))));
        EXPECT_THAT(phone.audio.music(), ElementsAre(Pair(music::stage, Gt(0))));
    }
}

TEST(RoundStart, StartItemsArePaidWhileTheDiamondsLast) {
    const Customs owned{.item = {{6, 1}, {7, 1}, {8, 1}}, .itemset = {6, 7, 8}};
    Phone phone{account().diamonds(15).owning(owned)};
    RoundPlayer player{phone};
    enterRound(phone, 1);
    player.awaitStart();
    EXPECT_THAT(codesIn(player), AllOf(Contains(fireworksNo), Contains(leafCode), Not(Contains(stoneCode))));
    // Ten of the 15 diamonds pay for items 7 and 8. Item 6 is not bought, so no stone appears and
    // its place in the stored set becomes 0.
    EXPECT_EQ(phone.storedPlayer().diamond, 5);
    EXPECT_THAT(phone.storedCustoms().itemset, ElementsAre(0, 7, 8));
    EXPECT_THAT(phone.ledger(), IsEmpty());

    // The log is emptied so that it shows only what the second entry sends, which must not include
    // another save.
    phone.network.log.clear();
    enterRound(phone, 1);
    EXPECT_THAT(phone.network.payloads("findCase@save"), IsEmpty());
}

TEST(RoundStart, AnUnknownAccountIsLookedUpFirst) {
    struct Case {
        Fate fate;
        bool starts;
        bool found;
    };
    for (const auto& [fate, starts, found] :
         {Case{Fate::slow(30), true, true}, Case{Fate::answered("NoData"), true, false},
          Case{Fate::dropped(), false, false}, Case{Fate::answered("<html>"), false, false}}) {
        Phone phone{account()};
        // A first entry loads the player's records, so that the account number cleared next is all
        // that the second entry lacks.
        enterRound(phone, 1);
        phone.game().AID = 0;
        // A slow answer and one without data both let the round start, the latter with the number
        // still 0. A lost connection or an unreadable answer stops it with an error.
        phone.network.spoil("masters", fate);
        phone.enter(ViewId::mode_game);
        phone.wait(5s);
        EXPECT_EQ(phone.game().AID != 0, found);
        EXPECT_EQ(phone.shows("button_pose") && !phone.numbers("book").empty(), starts);
        EXPECT_EQ(phone.showsNetworkError(), !starts);
    }
}

TEST(RoundStart, WithoutThePlayersRecordsItLeadsToTheTitle) {
    const std::vector<std::pair<std::string, void (*)(Phone&)>> cases{
        {"none loaded yet", [](Phone&) {}},
        {"PLAYERS", [](Phone& phone) { phone.game().PLAYERS.reset(); }},
        {"MISSIONS", [](Phone& phone) { phone.game().MISSIONS.reset(); }},
        {"CUSTOMS", [](Phone& phone) { phone.game().CUSTOMS.reset(); }},
    };
    for (const auto& [name, forget] : cases) {
        Phone phone{account()};
        // The first case skips this entry and so has no records at all. The others load them all
        // and then lose one.
        if (name != "none loaded yet") enterRound(phone, 1);
        forget(phone);
        phone.enter(ViewId::mode_game);
        phone.wait(5s);
        EXPECT_THAT(phone.numbers("book"), IsEmpty()) << name;
        EXPECT_TRUE(phone.showsNetworkError()) << name;
        if (!phone.alert()) continue;
        phone.answerAlert();
        EXPECT_EQ(phone.view(), ViewId::mode_title) << name;
    }
}

} // namespace
} // namespace pebpeb::test
