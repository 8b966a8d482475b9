/*
 * Builds account seeds step by step and stores them as rows of an in-memory server whose clock
 * moves only when a test moves it. A seed's setters just fill in its records and return the seed
 * for chaining; nothing reaches the database before World::add, which writes one account's rows
 * with plain SQL. The id comes from the first insert, and the later statements depend on it. Tests
 * read the outcome back through lines() and number().
 */
#include "support/world.h"

#include <fmt/format.h>

namespace pebpeb::test {
namespace {

constexpr int lastMission = 249;

// Doubles each single quote, so O'Neil becomes 'O''Neil' and a name cannot end its literal early.
std::string sqlText(std::string_view text) {
    std::string literal = "'";
    for (const char c : text) literal.append(c == '\'' ? 2 : 1, c);
    return literal + "'";
}

} // namespace

AccountSeed& AccountSeed::named(std::string text) {
    master.name = std::move(text);
    return *this;
}

AccountSeed& AccountSeed::hearts(std::int64_t inBar, std::int64_t inStock) {
    player.play = inBar;
    player.stock = inStock;
    return *this;
}

AccountSeed& AccountSeed::diamonds(std::int64_t balance) {
    player.diamond = balance;
    return *this;
}

AccountSeed& AccountSeed::proficiency(int level) {
    // Level 1 gives next 5 and opens 2, 3 and 4. Near the end the range shrinks: 248 opens only
    // 249, and 249 opens none, with next at 250 both times.
    const int next = std::min(level + 3, lastMission) + 1;
    Missions::Open open;
    for (int number = level + 1; number < next; ++number) open[number] = {};
    return openMissions(std::move(open), next);
}

AccountSeed& AccountSeed::openMissions(Missions::Open open, int next) {
    missions = {.data = std::move(open), .next = next};
    return *this;
}

AccountSeed& AccountSeed::owning(Customs owned) {
    customs = std::move(owned);
    return *this;
}

AccountSeed& AccountSeed::scored(int level, Account::Scores scores) {
    master.at(level) = scores;
    return *this;
}

AccountSeed& AccountSeed::lastLogin(UnixTime time, int dayOfCycle) {
    player.login = time;
    player.logincount = dayOfCycle;
    return *this;
}

AccountSeed& AccountSeed::withTips() {
    tipsToCome = true;
    return *this;
}

// The server asks this world for the time, so pass() moves its clock too.
World::World() : service(":memory:", [this] { return now(); }) {}

UnixTime World::now() const {
    return testEpoch + std::chrono::floor<std::chrono::seconds>(elapsed_).count();
}

Account World::add(const AccountSeed& seed) {
    Account added = seed.master;
    // The counter keeps install ids apart even when one seed is added twice.
    added.oudid = fmt::format("5EED0000-0000-4000-8000-{:012X}", ++accounts_);
    // RETURNING makes the insert answer with a row, which number() reads as the new id.
    added.id = number(fmt::format("INSERT INTO masters (oudid, name, modified) VALUES ('{}', {}, {}) RETURNING id",
                                  added.oudid, sqlText(added.name), now()));
    for (int level = 1; level <= 3; ++level) {
        const Account::Scores& scores = added.at(level);
        sql(fmt::format(
            "UPDATE masters SET lv{0}score = {1}, lv{0}scoreday = {2}, lv{0}modifiedday = {3} WHERE id = {4}", level,
            scores.score, scores.scoreday, scores.modifiedday, added.id));
    }

    const Player& player = seed.player;
    sql(fmt::format("INSERT INTO players (id, play, stock, timebase, diamond, login, logincount) "
                    "VALUES ({}, {}, {}, {}, {}, {}, {})",
                    added.id, player.play, player.stock, player.timebase, player.diamond, player.login,
                    player.logincount));
    const Customs& customs = seed.customs;
    sql(fmt::format("INSERT INTO customs (id, equiplv, equip, equipset, itemlv, item, itemset) "
                    "VALUES ({}, {}, '{}', '{}', {}, '{}', '{}')",
                    added.id, customs.equiplv, toJson(customs.equip), toJson(customs.equipset), customs.itemlv,
                    toJson(customs.item), toJson(customs.itemset)));
    sql(fmt::format("INSERT INTO missions (id, data, next) VALUES ({}, '{}', {})", added.id, toJson(seed.missions.data),
                    seed.missions.next));
    return added;
}

std::vector<std::string> World::lines(const std::string& query) {
    std::vector<std::string> found;
    for (const wire::Row& row : sql(query)) {
        std::vector<std::string> columns;
        for (const wire::Row::Cell& cell : row.cells()) columns.push_back(cell.text);
        found.push_back(fmt::to_string(fmt::join(columns, "|")));
    }
    return found;
}

std::int64_t World::number(const std::string& query) {
    // Parsing stops at the first "|", so 5|16|0 gives 5. A query without rows throws at at(0).
    return std::stoll(lines(query).at(0));
}

} // namespace pebpeb::test
