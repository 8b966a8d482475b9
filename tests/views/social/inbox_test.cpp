/*
 * Checks how waiting presents are listed and how their hearts move into the player's bar and
 * stock. A test puts presents into the world, calls open() with the bar and stock it wants, taps,
 * and compares the one line that hearts() reads back from the tables. Taking a present touches two
 * tables, players first and presents second, and the last tests break or delay one of these saves
 * to see that hearts are neither lost nor counted twice.
 */
#include "views/social/social_fixture.h"

#include <fmt/core.h>

namespace pebpeb::test {
namespace {

using testing::ElementsAre;

class Inbox : public SocialFixture {
protected:
    Inbox() : SocialFixture(playerWith({MissionType::receiveHearts})) {}

    void open(int play, int stock) {
        world.sql(fmt::format("UPDATE players SET play = {}, stock = {} WHERE id = 1", play, stock));
        // The new values are written straight to the table, so the game has to start again to read
        // them.
        phone.restart();
        phone.openHub();
        phone.tap("home_present");
        phone.wait(400ms);
        phone.settle();
    }
    /// The bar, the stock and the hearts that still wait, as the server has them.
    std::string hearts() {
        // The result reads bar|stock|waiting, as in "5|6|0". The sum runs over the whole table, so
        // a test must keep presents for others out of it.
        return world.lines("SELECT play, stock, (SELECT sum(qty) FROM presents) FROM players WHERE id = 1").at(0);
    }
};

TEST_F(Inbox, NamesTheGiversNewestFirstAndEmptiesOneByOne) {
    // The presents are added in another order than their times, so the list has to sort them: 5,
    // 2, 1.
    addPresent(world, 0, me, 5, testEpoch - 1);
    addPresent(world, 999, me, 1, testEpoch - 3);
    addPresent(world, add("A\nnn"), me, 2, testEpoch - 2);
    open(3, 0);
    phone.screenshot("inbox");
    // Giver 0 stands for the operators, and 999 has no account, so its line names nobody.
    const std::pair<std::string, int> lines[] = {{text(Text::PresentFromOperators, 5), 5},
                                                 {text(Text::PresentFromPlayer, "A nn", 2), 2},
                                                 {"ハートが1ｺ届きました！", 1}};
    for (const auto& [line, qty] : lines) {
        // Taking the top present moves the next one up to the same place.
        EXPECT_EQ(phone.findText(line).boundsOnScreen().centre().y, 95) << line;
        tap("button_present_list");
        EXPECT_EQ(readAlert(), text(Text::HeartsTaken, qty));
    }
    // Of the 8 hearts 2 fill the bar from 3 to 5 and the other 6 go to the stock. The mission
    // counts all 8.
    EXPECT_EQ(hearts(), "5|6|0");
    EXPECT_EQ(progressOf(missionOf(MissionType::receiveHearts)), 8);
    EXPECT_TRUE(phone.showsText(text(Text::NoPresents)));
    phone.screenshot("inbox_empty");
    tap("batsu");
    EXPECT_FALSE(phone.shows("home_present"));
}

TEST_F(Inbox, TheStockLimitsWhatIsTaken) {
    // The bar is full in every case, so hearts go to the stock. A single present must fit under
    // 100: 95 + 5 does, 95 + 6 does not. Taking all goes on as long as the stock is below 100: 95
    // becomes 98, then 100, and the 10 stays, while 99 still takes a whole 20 and ends at 119.
    const struct {
        int stock;
        std::vector<int> presents;
        const char* button;
        int taken;
        const char* after;
    } cases[] = {
        {95, {5}, "button_present_list", 5, "5|100|0"},        {95, {6}, "button_present_list", 0, "5|95|6"},
        {95, {3, 2, 10}, "button_present_all", 5, "5|100|10"}, {99, {20}, "button_present_all", 20, "5|119|0"},
        {100, {1}, "button_present_all", 0, "5|100|1"},
    };
    for (const auto& [stock, presents, button, taken, after] : cases) {
        world.sql("DELETE FROM presents");
        UnixTime given = testEpoch;
        // Each present is a second older than the one before, which keeps the list in the order of
        // the table above.
        for (const int qty : presents) addPresent(world, 0, me, qty, --given);
        open(5, stock);
        tap(button);
        EXPECT_EQ(readAlert(), taken > 0 ? text(Text::HeartsTaken, taken) : text(Text::TooManyHeartsToTake));
        EXPECT_EQ(hearts(), after);
    }
}

TEST_F(Inbox, AFullInboxScrollsFromItsRowsButNotFromTheirButtonsAndIsTakenAtOnce) {
    for (const AccountId giver : addCrowd(world, 101)) addPresent(world, giver, me, 1);
    open(5, 0);
    EXPECT_EQ(phone.findAll("present_list").size(), 100U);
    phone.screenshot("inbox_full");
    for (const Node plate : phone.findAll("present_list")) {
        EXPECT_EQ(plate.parent().boundsOnScreen(), plate.boundsOnScreen());
    }
    // Index 4 and the button's number 5 mean the same row, since buttons count from 1. The
    // assertion below makes sure of it before the drag.
    const Node lowest = phone.findAll("present_list").at(4);
    const Point takeButton = phone.find("button_present_list", 5).boundsOnScreen().centre();
    ASSERT_EQ(takeButton.y, lowest.boundsOnScreen().centre().y);
    phone.drag(takeButton, {takeButton.x, takeButton.y - 300}, 2);
    phone.settle();
    EXPECT_EQ(lowest.boundsOnScreen().centre().y, takeButton.y) << "the button kept the touch";
    EXPECT_EQ(hearts(), "5|0|101");

    for (int i = 0; i < 16; ++i) phone.drag({170, 395}, {170, 95}, 2);
    phone.screenshot("inbox_full_end");
    // These drags begin on the rows, left of the buttons, and do scroll.
    EXPECT_EQ(phone.findAll("present_list").back().boundsOnScreen().bottom(), 420);
    EXPECT_EQ(hearts(), "5|0|101");

    tap("button_present_all");
    EXPECT_EQ(readAlert(), text(Text::HeartsTaken, 100));
    EXPECT_FALSE(phone.alert());
    // The list holds 100 of the 101 presents, and one that is not listed is not taken.
    EXPECT_EQ(hearts(), "5|100|1");
}

TEST_F(Inbox, APresentIsTakenOnceEvenIfARefillUncoversTheList) {
    addPresent(world, 0, me, 2);
    // The next heart of the bar falls due 8 seconds after the start, while the save of the present
    // is still waiting for its answer.
    world.sql(fmt::format("UPDATE players SET timebase = {}", testEpoch - BASETIME + 8));
    open(0, 0);
    phone.network.spoil("save&table@presents", Fate::slow(600));
    phone.tap("button_present_list");
    phone.waitUntil([&] { return !phone.game().loading.shown(); }, 9s);
    // The refill has lifted the loading cover, so the button can be reached again. The second tap
    // must add nothing: 2 from the present and 1 from the refill make 3.
    tap("button_present_list");
    EXPECT_EQ(hearts(), "3|0|0");
}

TEST_F(Inbox, AFailedSaveNeitherLosesNorDoublesAPresent) {
    // If the players save fails, nothing has changed yet. If the presents save fails, the stock
    // already has its 2 hearts while the presents still wait.
    const std::tuple<std::string, Fate, std::string> cases[] = {
        {"save&table@players", Fate::dropped(), "5|0|2"},
        {"save&table@players", Fate::answered("INSERT"), "5|0|2"},
        {"save&table@presents", Fate::dropped(), "5|2|2"},
        {"save&table@presents", Fate::answered("<html>"), "5|2|2"},
    };
    for (const auto& [save, fate, after] : cases) {
        world.sql("DELETE FROM presents");
        for (const AccountId giver : {7, 8}) addPresent(world, giver, me, 1);
        open(5, 0);
        phone.network.spoil(save, fate);
        tap("button_present_all");
        EXPECT_EQ(readAlert(), text(Text::NetworkError));
        EXPECT_EQ(phone.view(), ViewId::mode_title);
        EXPECT_FALSE(phone.alert());
        EXPECT_EQ(hearts(), after);

        phone.network.heal();
        // One of the two presents disappears before the restart. The claim begun earlier still
        // ends with 2 hearts in the stock, whichever save had failed, so it does not depend on the
        // rows that are left.
        world.sql("DELETE FROM presents WHERE eid = 8");
        phone.restart();
        phone.openHub();
        EXPECT_EQ(hearts(), "5|2|0") << "the hub completes the claim, even without one of its rows";
    }
}

} // namespace
} // namespace pebpeb::test
