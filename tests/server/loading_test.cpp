#include "server/back_end.h"
#include "server_rig/population.h"

#include <fmt/core.h>

#include <random>

namespace pebpeb::server {
namespace {

using namespace wire;
using enum Table;
using enum LoadType;

TEST(Loading, ANewDatabaseHoldsTheOperatorsRowsAtBothEndpoints) {
    BackEnd backEnd;
    EXPECT_EQ(backEnd.ask(GetTime{}), "1000");
    EXPECT_EQ(backEnd.ask(Load{appMasters}),
              R"({"id":"1","veriOS":"1.7","verGoogle":"1.7","urliOS":"","urlGoogle":""})");
    EXPECT_EQ(backEnd.service.handle({"POST", std::string(googleEndpoint), bodyOf(Load{setting})}).body,
              R"({"id":"1","adbanner":"0","adcycle":"20000","adscreen":"0"})");
}

TEST(Loading, FiltersOrdersAndPages) {
    BackEnd backEnd;
    backEnd.sql("INSERT INTO coops VALUES (1, 3, 7, 1, 3), (2, 7, 12, 0, 12), (3, 7, 20, 0, 7), (4, 7, 9, 1, 7),"
                "(5, 3, 9, 1, 3);"
                "INSERT INTO presents VALUES (1, 3, 7, 1, 20), (2, 7, 12, 1, 12), (3, 7, 20, 1, 7), (4, 7, 9, 1, 12),"
                "(5, 3, 9, 1, 3)");
    const std::pair<Load, const char*> cases[] = {
        {{coops, all, whereFriendLinks(7), 50, 0, descending("id")}, "4 1"},
        {{coops, all, whereWaitingRequests(7), 50}, "2"},
        {{coops, all, freeFields("ida=3 OR ida=7 AND `case`=0"), 50}, "1 2 3 5"},
        {{presents, all, {}, 50, 0, descending("modified")}, "1 2 4 3 5"},
        {{coops, all, {}, 2, 1}, "2 3"},
        {{coops, all, whereAny("id", {}), 0}, ""},
    };
    for (const auto& [load, ids] : cases) EXPECT_EQ(backEnd.columns(load, {"id"}), ids) << payloadOf(load);

    EXPECT_EQ(parseRow(backEnd.ask(Load{coops, first, where("ida", 7), 50, 0, descending("id")}))->text("id"), "4");
    EXPECT_EQ(backEnd.ask(Load{coops, count, where("ida", 7), 1, 2}), "3");
    EXPECT_EQ(backEnd.ask(Load{coops, count, where("ida", 8)}), "0");
    EXPECT_EQ(backEnd.ask(Load{coops, all, where("ida", 8)}), "NoData");
}

TEST(Loading, TheLargestFilterThatParsesIsAnswered) {
    BackEnd backEnd;
    backEnd.sql("INSERT INTO players (id) VALUES (1)");
    std::string filter = "id=1";
    for (int n = 0; n < 239; ++n) filter += " OR id=1";
    for (int depth = 0; depth < 8; ++depth) filter = "id=2 OR play=5 AND (" + filter + ")";
    EXPECT_EQ(backEnd.ask(Load{players, count, freeFields(filter)}), "1");
}

TEST(Loading, AnInstallIdIsToldOnlyToWhoeverKnowsIt) {
    BackEnd backEnd;
    backEnd.sql("INSERT INTO masters (oudid, lv1score, modified) VALUES ('ab-1', 5, 1), ('0042', 6, 1), ('', 7, 1)");
    const std::pair<BackendRequest, const char*> cases[] = {
        {Load{masters, all, where("oudid", "ab-1")}, "1|ab-1"},
        {Load{masters, all, where("oudid", "0042")}, "2|0042"},
        {Load{masters, all, where("oudid", "AB-1")}, ""},
        {Load{masters, all, where("oudid", "ab%")}, ""},
        {Load{masters, all, where("oudid", "ab__")}, ""},
        {Load{masters, all, where("oudid", "x' OR '1'='1")}, ""},
        {Load{masters, all, freeFields("`oudid` LIKE ''")}, ""},
        {Load{masters, all, where("id", 1)}, "1|"},
        {rankAround({}, 5, 25), "3| 2| 1|"},
    };
    for (const auto& [request, rows] : cases) {
        EXPECT_EQ(backEnd.columns(request, {"id", "oudid"}), rows) << payloadOf(request);
    }
}

TEST(Ranking, CentresTheValueAsFarAsTheEndsAllowAndSharesRanks) {
    BackEnd backEnd;
    EXPECT_EQ(backEnd.ask(rankAround({}, 0, 25)), "NoData");
    int account = 0;
    for (const int score : {90, 80, 80, 80, 60, 50, 50, 30, 20, 0}) {
        backEnd.save(masters, newRow, {{"oudid", fmt::format("a-{}", ++account)}, {"lv1score", score}}, true);
    }
    const struct {
        int value;
        int limit;
        const char* ranks;
    } cases[] = {
        {60, 3, "80|2 60|5 50|6"},
        {55, 4, "80|2 60|5 50|6 50|6"},
        {60, 1, "60|5"},
        {90, 3, "90|1 80|2 80|2"},
        {999, 2, "90|1 80|2"},
        {20, 3, "50|6 30|8 20|9"},
        {0, 3, "50|6 30|8 20|9"},
        {-5, 1, "20|9"},
        {30, 25, "90|1 80|2 80|2 80|2 60|5 50|6 50|6 30|8 20|9"},
    };
    for (const auto& [value, limit, ranks] : cases) {
        EXPECT_EQ(backEnd.columns(rankAround({}, value, limit), {"lv1score", "rank"}), ranks) << value;
    }
}

TEST(Ranking, TheDaysBoardsAgreeWithPlainSql) {
    BackEnd backEnd;
    std::mt19937 random(1);
    for (int id = 1; id <= 300; ++id) {
        backEnd.sql(fmt::format("INSERT INTO masters (lv2scoreday, lv2modifiedday) VALUES ({}, {})", random() % 40,
                                random() % 120 * 1200));
    }
    for (const int since : {-86400, 0, 3599, 3600, 70'800, 140'000, 150'000}) {
        const Board board{2, since};
        const std::string plain = fmt::format("SELECT id, rank() OVER (ORDER BY lv2scoreday DESC) AS rank FROM masters "
                                              "NOT INDEXED WHERE {} ORDER BY rank, id",
                                              whereOnBoard(board).text);
        const Load best{masters, all, whereOnBoard(board), 8, 0, descending(board.scoreColumn())};
        EXPECT_EQ(backEnd.columns(best, {"id"}), backEnd.sql("SELECT id FROM (" + plain + " LIMIT 8)")) << since;

        const std::string whole = backEnd.sql(plain);
        EXPECT_EQ(backEnd.columns(rankAround(board, 20, 1000), {"id", "rank"}), whole) << since;
        EXPECT_THAT(whole, testing::HasSubstr(backEnd.columns(rankAround(board, 20, 25), {"id", "rank"}))) << since;
    }
}

/// The instructions that SQLite runs for a request. Unlike a time, they are the same in every run.
std::int64_t stepsFor(BackEnd& backEnd, const BackendRequest& request) {
    const std::string stepsSoFar = "SELECT sum(nstep) FROM sqlite_stmt WHERE NOT busy";
    const std::int64_t before = std::stoll(backEnd.sql(stepsSoFar));
    EXPECT_NE(backEnd.ask(request), noData) << payloadOf(request);
    return std::stoll(backEnd.sql(stepsSoFar)) - before;
}

TEST(QueryPlans, NoRequestOfTheGameGrowsWithTheAccounts) {
    constexpr int few = 5'000;
    constexpr int many = 50'000;
    BackEnd village;
    BackEnd city;
    populate(village.service, few);
    populate(city.service, many);

    const std::vector<GameRequest> small = gameRequests(few);
    const std::vector<GameRequest> large = gameRequests(many);
    for (std::size_t n = 0; n < small.size(); ++n) {
        EXPECT_LT(stepsFor(city, large[n].make(0)), 2 * stepsFor(village, small[n].make(0))) << small[n].name;
    }

    // A ranking counts the better scores, but passes over neither the worse nor the stale.
    for (const Rankfb& ranking : {rankAround({}, 999'999, 25), rankAround({2, censusTime - 86400}, 1, 25)}) {
        EXPECT_LT(stepsFor(city, ranking), 2 * stepsFor(village, ranking)) << ranking.key;
    }
}

} // namespace
} // namespace pebpeb::server
