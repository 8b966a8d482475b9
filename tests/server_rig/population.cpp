/*
 * Fills a database with synthetic accounts by one SQL script, and lists the loads and saves that
 * one of them would send. Both halves derive their ids from the number of accounts through
 * `sender` and `strideOfFriends`, so the requests meet the rows that the script made, provided
 * that `populate` and `gameRequests` get the same number. Each request is wrapped in a function of
 * the turn: loads ignore the turn, while saves derive their last value from it.
 */
#include "server_rig/population.h"

#include "server/schema.h"

#include <fmt/core.h>

namespace pebpeb::server {
namespace {

using namespace wire;

constexpr int day = 86400;
constexpr int friendCount = 50;

/// Multiplying by a large prime scatters scores and times, the same way in every run.
constexpr std::string_view fillScript = R"(
    WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < {accounts}),
    drawn AS (SELECT n, 1 + n * 2654435761 % 999983 AS score, {now} - n * n % 1000003 * 7919 % {day} AS today,
                     {now} - {day} - n * 104729 % (365 * {day}) AS earlier FROM numbers)
    INSERT INTO masters (id, oudid, name, modified, lv1score, lv2score, lv3score, lv1scoreday, lv2scoreday, lv3scoreday,
                         lv1modifiedday, lv2modifiedday, lv3modifiedday)
    SELECT n, 'install-' || n, 'p' || n, today, score, score, score, score, score, score,
           iif(n % 10 = 0, today, earlier), iif(n % ({accounts} / 200) = 0, today, earlier), today FROM drawn;

    INSERT INTO players (id) SELECT id FROM masters;
    INSERT INTO customs (id) SELECT id FROM masters;
    INSERT INTO missions (id) SELECT id FROM masters;
    INSERT INTO red (mid, qty, after) SELECT id, 10, 10 FROM players;
    INSERT INTO products (mid, pid) SELECT id, 'order-' || id FROM players WHERE id % 10 = 0;

    INSERT INTO coops (ida, idb, `case`, send) SELECT id, id + 1, id % 2, id + 1 FROM players;
    INSERT INTO coops (ida, idb, `case`, send)
    SELECT min(id * {stride}, {me}), max(id * {stride}, {me}), 1, {me} FROM players WHERE id <= {friends};
    INSERT INTO presents (mid, eid, qty) SELECT id, id + 1, 1 FROM players;
    INSERT INTO presents (mid, eid, qty) SELECT {me}, id * {stride}, 1 FROM players WHERE id <= {friends};
    INSERT INTO presents (mid, eid, qty) SELECT id * {stride}, {me}, 1 FROM players WHERE id <= {friends};
)";

std::int64_t sender(int accounts) {
    // 1,000 accounts give 510, which lies between the friends 500 and 520 and so is not its own
    // friend.
    return accounts / 2 + 10;
}

std::int64_t strideOfFriends(int accounts) {
    // Spreads the friends over the whole range of ids: with 1,000 accounts the stride is 20 and
    // the friends are 20, 40 and so on up to 1000. Fewer than 50 accounts would give a stride of
    // 0.
    return accounts / friendCount;
}

std::vector<std::int64_t> friendsOfSender(int accounts) {
    std::vector<std::int64_t> friends;
    for (int n = 1; n <= friendCount; ++n) friends.push_back(n * strideOfFriends(accounts));
    return friends;
}

GameRequest load(std::string name, Load request) {
    // The function owns the request, so it stays valid after this call, and it returns a new copy
    // at each turn.
    return {std::move(name), [request = std::move(request)](std::int64_t) { return request; }};
}

std::int64_t timeOf(std::int64_t turn) {
    // Also serves as a distinct value in columns that hold no time: turn 5 gives 1800001805 as a
    // diamond balance or an `oudid`.
    return censusTime + turn;
}

/// The last value is the one that differs from turn to turn, a time unless `valueOf` gives another.
GameRequest save(std::string name, Table table, std::optional<std::int64_t> id, Values fixed, std::string changing,
                 std::int64_t (*valueOf)(std::int64_t turn) = timeOf) {
    const bool autoTime = table == Table::masters || table == Table::players;
    // Captures by value, because the function outlives these parameters. The changing value is
    // appended to a new copy of the fixed ones at each call, so values do not pile up from turn to
    // turn.
    return {std::move(name), [=](std::int64_t turn) {
                Save request{table, id, fixed, autoTime};
                request.values.emplace_back(changing, valueOf(turn));
                return request;
            }};
}

/// A count of hearts that the server takes, first 0.
std::int64_t heartsOf(std::int64_t turn) {
    // Runs up to mostHearts - 1 and then starts over, so mostHearts itself is not reached.
    return turn % mostHearts;
}

/// Another account that has no link with the account 1 yet, as long as there are such.
std::int64_t strangerOf(std::int64_t turn) {
    // Starts at 3 because the script has already linked account 1 with account 2.
    return 3 + turn;
}

} // namespace

void populate(Service& service, int accounts) {
    // Indexes are made far faster from full tables than row by row.
    std::string dropIndexes;
    std::string makeIndexes;
    // The statements are read before anything is dropped, as they are the source for making the
    // indexes again. SQLite lists the automatic indexes of UNIQUE constraints here too, with a
    // null sql, and refuses to drop them, so this relies on a schema whose indexes all come from
    // CREATE INDEX.
    for (const Row& index : service.sql("SELECT name, sql FROM sqlite_schema WHERE type = 'index'")) {
        dropIndexes += "DROP INDEX " + *index.text("name") + ";";
        makeIndexes += *index.text("sql") + ";";
    }
    // Account 1 gets the score 1 + 2654435761 % 999983 = 480880, a `today` 7,919 seconds before
    // now and an `earlier` 191,129 seconds before. `today` is always less than a day back and
    // `earlier` at least a day. At level 2 every fifth of 1,000 accounts is active, which makes
    // 200; 1,100 accounts have the same divisor and would make 220. Below 200 accounts the divisor
    // would be 0.
    const std::string fill =
        fmt::format(fillScript, fmt::arg("accounts", accounts), fmt::arg("now", censusTime), fmt::arg("day", day),
                    fmt::arg("me", sender(accounts)), fmt::arg("stride", strideOfFriends(accounts)),
                    fmt::arg("friends", friendCount));
    // One transaction covers the dropping, filling and making, so the indexes cannot be lost
    // halfway. The checkpoint has to follow the COMMIT; it moves the log into the database file
    // and cuts the log to nothing.
    service.sql("BEGIN;" + dropIndexes + fill + makeIndexes + "COMMIT; PRAGMA wal_checkpoint(TRUNCATE)");
}

std::vector<GameRequest> gameRequests(int accounts) {
    using enum Table;
    using enum LoadType;
    const std::int64_t me = sender(accounts);
    const std::vector<std::int64_t> friends = friendsOfSender(accounts);
    const auto best = [](const Board& board, WhereText filter, int limit) {
        return Load{masters, all, std::move(filter), limit, 0, descending(board.scoreColumn())};
    };
    const auto daily = [&](int level, int limit) {
        // The board starts at the border between `today` and `earlier` in the script, so the level
        // alone decides how many accounts qualify.
        const Board board{level, censusTime - day};
        return best(board, whereOnBoard(board), limit);
    };
    const Board today{1, censusTime - day};
    // The pair of `me` and `me + 1` is one link of the chain that the script lays through the
    // accounts. The gift goes to the last friend, account 1000 of 1,000.
    return {
        load("account by install id", {masters, first, where("oudid", fmt::format("install-{}", me))}),
        load("account by id", {masters, first, where("id", me)}),
        load("hearts", {players, first, where("id", me)}),
        load("equipment", {customs, first, where("id", me)}),
        load("missions", {missions, first, where("id", me)}),
        load("newest version", {appMasters, first, where("id", 1)}),
        load("advert switches", {setting, first, where("id", 1)}),
        load("presents badge", {presents, count, whereOpenPresents(me)}),
        load("presents list", {presents, all, whereOpenPresents(me), 100, 0, descending("modified")}),
        load("own gifts", {presents, all, where("eid", me), 500}),
        load("requests mark", {coops, count, whereWaitingRequests(me)}),
        load("requests list", {coops, all, whereWaitingRequests(me), 50, 0, descending("id")}),
        load("friends list", {coops, all, whereFriendLinks(me), 50, 0, descending("id")}),
        load("link of a pair", {coops, first, where("ida", me) && where("idb", me + 1)}),
        load("friends' names", {masters, all, whereAny("id", friends), friendCount, 0, descending("id")}),
        load("friends' missions", {missions, all, whereAny("id", friends), friendCount, 0, descending("id")}),
        load("best of all time", best({}, whereOnBoard({}), 50)),
        load("friends' best of all time", best({}, whereOnBoard({}, friends), 50)),
        load("friends' best of the day", best(today, whereOnBoard(today, friends), 50)),
        load("top 8 of the day, a tenth active", daily(1, 8)),
        load("top 8 of the day, 200 active", daily(2, 8)),
        load("top 8 of the day, all active", daily(3, 8)),
        load("best of the day, a tenth active", daily(1, 50)),
        load("best of the day, 200 active", daily(2, 50)),
        load("best of the day, all active", daily(3, 50)),
        save("registration", masters, {}, {{"name", "Ann"}}, "oudid"),
        save("score post", masters, me, {{"lv1score", 7}, {"lv1scoreday", 7}}, "lv1modifiedday"),
        save("balance", players, me, {}, "diamond"),
        save("slots", customs, me, {}, "itemlv"),
        save("mission progress", missions, me, {{"data", "{}"}}, "next"),
        save("gift", presents, {}, {{"mid", friends.back()}, {"eid", me}, {"qty", 1}}, "modified"),
        save("present taken", presents, me, {}, "qty", heartsOf),
        save("friend request", coops, {}, {{"ida", 1}, {"send", 1}}, "idb", strangerOf),
        save("request answered", coops, me, {}, "case"),
        save("ledger entry", red, {}, {{"mid", me}, {"qty", 10}}, "created"),
        save("purchase", products, {}, {{"mid", me}}, "pid"),
    };
}

} // namespace pebpeb::server
