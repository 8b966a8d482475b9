/*
 * Finds out whether a daily bonus is due and pays it. The player's record changes in memory first
 * and is then saved, and the board opens from the callback of that save.
 */
#include "views/mode_home/login_bonus.h"

#include "framework/game.h"
#include "framework/saves.h"
#include "views/mode_home/login_board.h"

#include <ctime>

namespace pebpeb::mode_home {
namespace {

constexpr std::array diamondsByDay{10, 10, 10, 10, 50, 10, 10, 10, 10, 100};

// The year and the day of the year together make a date, so the same day a year later counts as
// another.
std::pair<int, int> localDate(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return {local.tm_year, local.tm_yday};
}

} // namespace

std::optional<LoginBonus> dueLoginBonus(const Player& player, UnixTime now) {
    if (now == 0 || localDate(player.login) == localDate(now)) return std::nullopt;
    // The stored count is the last day paid: 4 leads to day 5 and 50 diamonds, while 0, 10 or a
    // value out of range starts again at day 1.
    const bool withinCycle = player.logincount > 0 && player.logincount < std::ssize(diamondsByDay);
    const int day = withinCycle ? static_cast<int>(player.logincount) + 1 : 1;
    return LoginBonus{day, diamondsByDay.at(day - 1)};
}

bool loginBonus(Game& game, Node storyGroup, Callback onClosed) {
    Player& player = game.PLAYERS.value();
    const std::optional<LoginBonus> bonus = dueLoginBonus(player, game.TimeMaster);
    if (!bonus || getSLV(game.MISSIONS.value()) == 0) return false;

    game.loading.playFunc();
    // Set before the save is answered, so another call on the same date finds nothing due.
    player.login = game.TimeMaster;
    player.logincount = bonus->day;
    const LedgerEntry credit = changeDiamonds(game, bonus->diamonds, LedgerCase::LoginBonus);
    const auto showBoard = [&game, storyGroup, bonus = *bonus, credit, onClosed = std::move(onClosed)] {
        game.loading.stopFunc();
        showLoginBoard(game, storyGroup, bonus, credit.after, onClosed);
    };
    saveBalance(game, credit, storyGroup.whileAlive(showBoard), {PlayerColumn::login, PlayerColumn::logincount},
                Accept::InsertOrUpdate);
    return true;
}

} // namespace pebpeb::mode_home
