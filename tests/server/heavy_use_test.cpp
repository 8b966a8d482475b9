/*
 * Checks that the service bounds the work and the file growth that requests can cause: sort orders
 * and offsets, expensive filters, and bytes written per address. Most tests use a fixture that
 * joins a database file, the service, an HTTP server and a socket client, so that a request takes
 * the whole path from socket to SQLite. A refusal is checked by comparing the tables before and
 * after it. The time is a plain field that the tests move forward, which lets an hourly budget
 * recover without waiting.
 */
#include "server/back_end.h"
#include "server/checks.h"
#include "server/errors.h"
#include "server/http_server.h"
#include "server/storage/database.h"
#include "server/write_budget.h"
#include "server_rig/scratch_folder.h"

#include <fmt/core.h>

namespace pebpeb::server {
namespace {

using namespace wire;
using enum Table;
using enum LoadType;
using testing::MatchesRegex;

/// A database file behind a server on a socket, as players share it, with the account 1.
class Shared {
public:
    explicit Shared(WriteBudget budget = {})
        : service(
              folder / "backend.db", [this] { return now; }, std::chrono::seconds(3), roomForAnswers, budget) {
        sql("INSERT INTO masters (oudid, name) VALUES ('a-1', 'Ann'); INSERT INTO players (id) VALUES (1)");
    }

    std::string sql(const std::string& statements) { return lineOf(service.sql(statements)); }

    /// The request is refused with the status and one line, and changes nothing.
    void expectRefused(int status, const BackendRequest& request) {
        SCOPED_TRACE(payloadOf(request).substr(0, 200));
        const std::string before = sql("SELECT count(*) FROM products; SELECT * FROM players");
        const Response response = client.post(request);
        EXPECT_EQ(response.status, status);
        // One line of 10 to 140 printable ASCII characters and a newline.
        EXPECT_THAT(response.body, MatchesRegex("[ -~]{10,140}\n"));
        EXPECT_EQ(sql("SELECT count(*) FROM products; SELECT * FROM players"), before);
    }

    // The order of these members matters. The service reads the clock and opens a file in the
    // folder, the server needs the service, and the client needs the server's port. They are
    // destroyed in reverse, so the folder goes only after the service that uses it.
    std::int64_t now = 1'800'000'000;
    ScratchFolder folder;
    Service service;
    const HttpServer server{service};
    SocketClient client{server.port()};
};

Load listed(Table table, Order order, std::int64_t offset = 0) {
    return {table, all, {}, 50, offset, std::move(order)};
}

TEST(HeavyUse, OnlyTheGamesOwnOrdersAndNoOffsetFarPastItsListsAreAnswered) {
    Shared shared;
    // The last entry sits exactly on the largest offset; one more is among the refused.
    const Load answered[] = {
        listed(players, {"id"}),
        listed(coops, descending("id")),
        listed(presents, descending("modified")),
        listed(masters, descending("lv2score")),
        listed(masters, descending("lv3scoreday")),
        listed(players, {"id"}, mostOffset),
    };
    for (const Load& load : answered) EXPECT_EQ(shared.client.post(load).status, status::ok) << payloadOf(load);

    // Each of these could make SQLite sort every row, and write them to a file.
    const Load refused[] = {
        listed(players, descending("ui")),       listed(players, descending("modified")),
        listed(masters, descending("modified")), listed(masters, {"lv1score"}),
        listed(coops, descending("idb")),        listed(presents, {"modified"}),
        listed(players, {"id"}, mostOffset + 1), {players, first, {}, 1, 100'000, descending("ui")},
    };
    for (const Load& load : refused) shared.expectRefused(status::badRequest, load);
}

TEST(HeavyUse, ALoadThatWouldTakeTooMuchWorkIsEndedWithOneLine) {
    Shared shared;
    // Every comparison is made on every row, a thousand steps of SQLite's machine for each.
    const int rows = static_cast<int>(Database::mostWork / 500);
    // The recursion yields the ids 2 to rows + 1, as player 1 exists already. With mostWork / 500
    // rows at about a thousand steps each, a full scan comes to twice the permitted work.
    shared.sql(fmt::format("WITH RECURSIVE ids(id) AS (SELECT 2 UNION ALL SELECT id + 1 FROM ids WHERE id <= {})"
                           "INSERT INTO players (id) SELECT id FROM ids",
                           rows));
    const char* columns[] = {"play", "stock", "diamond", "login", "logincount", "device"};
    std::string filter = "id=-1";
    // A comparison that held would end the chain of ORs early for its row. The values run from -2
    // to -251, and the count of 0 for player 1 below confirms that none of them matches there.
    for (int n = 0; n < 250; ++n) filter += fmt::format(" OR {}=-{}", columns[n % 6], n + 2);

    const Load heavy[] = {
        {players, count, freeFields(filter)},
        {players, all, freeFields(filter), 10},
    };
    for (const Load& load : heavy) shared.expectRefused(status::tooLarge, load);
    // The same filter on one row is short work.
    EXPECT_EQ(shared.client.post(Load{players, count, freeFields("id=1 AND (" + filter + ")")}).body, "0");
}

/// Purchase records of the longest values: each adds about 64 KB to the file.
Save longPurchase(int number) {
    // Eight characters are left for the number, so 7 becomes 00000007 plus the filler. That makes
    // the pid exactly longestValue long and different for each record.
    const std::string longest(longestValue - 8, 'x');
    return {products,
            newRow,
            {{"mid", 1}, {"pid", fmt::format("{:08}", number) + longest}, {"data", longest}, {"sig", longest}},
            false};
}

TEST(HeavyUse, OneAddressGrowsTheDatabaseOnlyWithinItsBudget) {
    constexpr std::int64_t budget = 1024 * 1024;
    // The client connects over loopback, which is spared unless this is switched off.
    Shared shared({.bytesPerHour = budget, .sparesLoopback = false});
    const auto size = [&] {
        // In WAL mode new pages can sit in a separate log. The checkpoint moves them into the main
        // file, so that its size shows all that was stored.
        shared.sql("PRAGMA wal_checkpoint(TRUNCATE)");
        return static_cast<std::int64_t>(std::filesystem::file_size(shared.folder / "backend.db"));
    };
    const std::int64_t start = size();

    // A budget of 1 MB holds about sixteen records of 64 KB; the bounds of 8 and 20 leave room for
    // overhead. The cap of 100 ends the loop even if nothing is refused.
    int stored = 0;
    while (stored < 100 && shared.client.post(longPurchase(stored)).status == status::ok) ++stored;
    EXPECT_GT(stored, 8);
    EXPECT_LT(stored, 20);
    shared.expectRefused(status::tooManyRequests, longPurchase(stored));
    // What does not grow the file is never refused.
    EXPECT_EQ(shared.client.post(Save{players, 1, {{"diamond", 5}}}).status, status::ok);
    EXPECT_LE(size() - start, budget);

    // A sixth of the hour brings back a sixth of the budget.
    shared.now += 600;
    // A sixth of 1 MB is about 175 KB, room for two or three records.
    int later = 0;
    while (later < 100 && shared.client.post(longPurchase(stored + later)).status == status::ok) ++later;
    EXPECT_GE(later, 1);
    EXPECT_LE(later, 4);
    EXPECT_LE(size() - start, budget + budget / 6);
}

TEST(HeavyUse, TheGamesOwnServerAndItsTestsHaveNoBudget) {
    for (const WriteBudget budget : {WriteBudget{.bytesPerHour = 1}, WriteBudget{.bytesPerHour = 1024 * 1024}}) {
        Shared shared(budget);
        // Forty records are about 2.5 MB, well over either budget.
        for (int n = 0; n < 40; ++n) EXPECT_EQ(shared.client.post(longPurchase(n)).status, status::ok);
        EXPECT_EQ(shared.sql("SELECT count(*) FROM products"), "40");
    }
}

TEST(HeavyUse, AnIpv6HostSpendsTheBudgetOfItsNetwork) {
    const std::pair<std::string, std::string> sameBudget[] = {
        {"2001:db8::1", "2001:db8::ffff:2"},
        {"2001:db8:0:7::1", "2001:db8:0:7:1:2:3:4"},
        {"::ffff:192.0.2.1", "192.0.2.1"},
    };
    for (const auto& [first, second] : sameBudget) {
        // Budgets start afresh for each pair. Two amounts of 60 at the same moment make 120, over
        // the limit of 100, so the second throws only if both addresses share one budget. The IPv6
        // pairs agree in their first four groups, and a mapped IPv4 address counts as the IPv4
        // address itself.
        Budgets budgets({.bytesPerHour = 100});
        budgets.spend(first, 60, 0);
        EXPECT_THROW(budgets.spend(second, 60, 0), OverBudget) << first << " " << second;
        // This differs from the addresses above in its fourth group, so it has a budget of its
        // own.
        budgets.spend("2001:db8:0:8::1", 60, 0);
        budgets.spend("192.0.2.2", 60, 0);
        EXPECT_FALSE(budgets.counts("::1"));
        EXPECT_FALSE(budgets.counts("127.0.0.2"));
        EXPECT_FALSE(budgets.counts(""));
    }
}

} // namespace
} // namespace pebpeb::server
