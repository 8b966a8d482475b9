/*
 * Checks the rules that give, spend and refill hearts, and the texts and pie shapes that show a
 * countdown. The heart rules change a Player in place, so each case goes through after, which
 * turns three numbers into a player and back.
 */
#include "services/countdown.h"
#include "services/hearts.h"
#include "support/phone.h"

#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

/// The bar, the stock and the time base.
using Hearts = std::array<std::int64_t, 3>;

// The argument is a number of hearts for shareOutHearts and the present time for the other two
// rules. Numbers left out of before are zero.
Hearts after(Hearts before, void (*rule)(Player&, std::int64_t), std::int64_t argument) {
    Player player{.play = before[0], .stock = before[1], .timebase = before[2]};
    rule(player, argument);
    return {player.play, player.stock, player.timebase};
}

TEST(Hearts, FillTheBarBeforeTheStock) {
    EXPECT_EQ(after({0, 0}, shareOutHearts, 5), (Hearts{5, 0}));
    EXPECT_EQ(after({2, 1}, shareOutHearts, 2), (Hearts{4, 1}));
    // The bar takes 3 to reach 5 and the other 17 go to the stock. A bar already above 5, as in
    // the next case, keeps its 7 and takes none.
    EXPECT_EQ(after({2, 0}, shareOutHearts, 20), (Hearts{5, 17}));
    EXPECT_EQ(after({7, 98}, shareOutHearts, 50), (Hearts{7, 148}));
}

// While the bar is short a wait is already running, so spending from 3 keeps the time base at 10;
// only the step from 5 to 4 sets it to 99.
TEST(Hearts, AreSpentFromTheStockFirstAndOnlyAFullBarStartsTheWait) {
    EXPECT_EQ(after({5, 3, 10}, spendHeart, 99), (Hearts{5, 2, 10}));
    EXPECT_EQ(after({5, 0, 10}, spendHeart, 99), (Hearts{4, 0, 99}));
    EXPECT_EQ(after({3, 0, 10}, spendHeart, 99), (Hearts{2, 0, 10}));
    EXPECT_EQ(after({0, 0, 10}, spendHeart, 99), (Hearts{0, 0, 10}));
}

TEST(Hearts, RefillByWholePeriodsAndKeepTheTimeLeftOver) {
    EXPECT_EQ(after({2, 0, 0}, refillHearts, 899), (Hearts{2, 0, 0}));
    EXPECT_EQ(after({2, 0, 0}, refillHearts, 900), (Hearts{3, 0, 900}));
    EXPECT_EQ(after({2, 9, 0}, refillHearts, 2000), (Hearts{4, 9, 1800}));
    // Three periods of 900 have passed but only one heart fits; the time base still moves by all
    // three, to 2700.
    EXPECT_EQ(after({4, 0, 0}, refillHearts, 3000), (Hearts{5, 0, 2700}));
    EXPECT_EQ(after({2, 0, 5000}, refillHearts, 0), (Hearts{2, 0, 5000}));
}

// 90061 is a day, an hour, a minute and a second. Modes 2 to 4 fold the larger parts into the next
// one down, as 3700 = 61 * 60 + 40 shows, while negative modes drop parts from the right and keep
// the separator before them.
TEST(Countdown, ShowsThePartsThatItsModeChooses) {
    const struct {
        std::int64_t seconds;
        int mode;
        const char* text;
    } cases[] = {
        {900, 0, "15:00"},         {59, 0, "00:59"},       {-5, 0, "00:00"},   {3700, 1, "01:01:40"},
        {90061, 0, "1日01:01:01"}, {90000, 2, "25:00:00"}, {3700, 3, "61:40"}, {3700, 4, "3700"},
        {90061, -1, "1日01:01:"},  {90061, -2, "1日01:"},  {90061, -3, "1日"}, {90061, -4, ""},
    };
    for (const auto& [seconds, mode, text] : cases) EXPECT_EQ(makeCountDown(seconds, mode), text);
    EXPECT_EQ(makeCountDown(90100, 0, /*units*/ true, "と"), "1日と01時間01分40秒");
    EXPECT_EQ(makeCountDown("75"), "01:15");
}

TEST(PieChart, SweepsClockwiseFromTwelve) {
    Phone phone;
    // With y growing downwards, the quarter from twelve to three spans x 0 to 10 and y -10 to 0,
    // so its centre is (5, -5).
    const Rect quarter = makePieChart(phone.engine().root(), 90, 10, {}, 40).bounds();
    EXPECT_NEAR(distance(quarter.centre(), {5, -5}), 0, 1e-9);
    EXPECT_NEAR(quarter.width, 10, 1e-9);
    EXPECT_EQ(makePieChart(phone.engine().root(), 0, 10, {}).childCount(), 0);
}

} // namespace
} // namespace pebpeb::test
