#include "server/back_end.h"
#include "server/checks.h"
#include "server/http_server.h"

#include <fmt/core.h>

#include <limits>
#include <optional>
#include <thread>

namespace pebpeb::server {
namespace {

using namespace wire;
using enum Table;
using testing::HasSubstr;
using testing::MatchesRegex;

/// A server on a socket, as players share it, with the account 1.
class SharedServer : public testing::Test {
protected:
    SharedServer() { backEnd.sql("INSERT INTO masters (oudid, name) VALUES ('a-1', 'Ann')"); }

    std::string answer(const BackendRequest& request) { return client.post(request).body; }

    /// The request is refused with the status and one line, and changes nothing.
    void expectRefused(int status, const BackendRequest& request) {
        SCOPED_TRACE(payloadOf(request).substr(0, 200));
        const std::string changes = backEnd.sql("SELECT total_changes()");
        const Response response = client.post(request);
        EXPECT_EQ(response.status, status);
        EXPECT_THAT(response.body.substr(0, 200), MatchesRegex("[ -~]{10,120}\n"));
        EXPECT_EQ(backEnd.sql("SELECT total_changes()"), changes);
    }

    BackEnd backEnd;
    const HttpServer server{backEnd.service};
    SocketClient client{server.port()};
};

TEST_F(SharedServer, NoValueAndNoAnswerOutgrowsItsBound) {
    const std::string longest(longestValue, 'x');
    const Save tooLong[] = {
        {players, 1, {{"ui", longest + "x"}}},
        {missions, 1, {{"data", '"' + longest + '"'}}, false},
        {products, newRow, {{"pid", "T1"}, {"sig", longest + "x"}}, false},
        {masters, newRow, {{"oudid", longest + "x"}}},
    };
    for (const Save& save : tooLong) expectRefused(status::tooLarge, save);
    EXPECT_EQ(answer(Save{players, 1, {{"ui", longest}}}), "INSERT");

    // Rows of the longest values: a page of 50 fits in an answer, one of a thousand would take 16 MB.
    backEnd.sql(fmt::format("WITH RECURSIVE ids(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM ids WHERE id < 1000)"
                            "INSERT INTO missions (id, data) SELECT id, '\"' || replace(hex(zeroblob({})), '0', 'x')"
                            " || '\"' FROM ids",
                            (longestValue - 2) / 2));
    const Response page = client.post(Load{missions, LoadType::all, {}, 50});
    EXPECT_EQ(page.status, status::ok);
    EXPECT_EQ(parseRows(page.body).value().size(), 50U);
    expectRefused(status::tooLarge, Load{missions, LoadType::all, {}, mostRows});
}

TEST(LongAnswers, ShareOneRoomInWhichTheGamesOwnNeedNoPlace) {
    Service service{":memory:", systemTime, std::chrono::seconds(3), 1'500'000};
    service.sql("WITH RECURSIVE ids(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM ids WHERE id < 1000)"
                "INSERT INTO missions (id, data) SELECT id, '\"' || replace(hex(zeroblob(450)), '0', 'x') || '\"'"
                " FROM ids");
    const Request longLoad = posted(Load{missions, LoadType::all, {}, mostRows});

    // An answer of almost 1 MB that has not been sent yet holds its room.
    std::optional<Response> unsent = service.handle(longLoad);
    ASSERT_EQ(unsent->status, status::ok);
    const Response refused = service.handle(longLoad);
    EXPECT_EQ(refused.status, status::unavailable);
    EXPECT_THAT(refused.body, MatchesRegex("[ -~]{10,120}\n"));
    EXPECT_EQ(service.handle(posted(Load{missions, LoadType::all, {}, 50})).status, status::ok);

    unsent.reset();
    EXPECT_EQ(service.handle(longLoad).status, status::ok);

    // Once sent, an answer gives its room back, though perhaps only a moment after its last byte has been read.
    const HttpServer server{service};
    const auto answeredSoon = [&] {
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (SocketClient(server.port()).exchange(longLoad).status == status::ok) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    };
    for (int n = 0; n < 3; ++n) EXPECT_TRUE(answeredSoon()) << "load " << n;
}

TEST(AllAnswers, ShareOneRoomOfWhichLongOnesLeaveAQuarterToShortOnes) {
    Service service{":memory:", systemTime, std::chrono::seconds(3), 200'000};
    service.sql("WITH RECURSIVE ids(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM ids WHERE id < 100)"
                "INSERT INTO missions (id, data) SELECT id, '\"' || replace(hex(zeroblob(450)), '0', 'x') || '\"'"
                " FROM ids");
    const Request shortLoad = posted(Load{missions, LoadType::all, {}, 45});
    const Request longLoad = posted(Load{missions, LoadType::all, {}, 100});
    const Request others[] = {posted(wire::rankAround({}, 0, 1)), posted(Count{missions}), posted(GetTime{})};

    // Unsent answers of about 42 KB, as short as the game's own, fill it until a fifth finds no room.
    std::vector<Response> unsent;
    while (unsent.size() < 10 && (unsent.empty() || unsent.back().status == status::ok)) {
        unsent.push_back(service.handle(shortLoad));
    }
    EXPECT_EQ(unsent.size(), 5U);
    EXPECT_EQ(unsent.back().status, status::unavailable);
    EXPECT_THAT(unsent.back().body, MatchesRegex("[ -~]{10,120}\n"));
    for (const Request& request : others) EXPECT_EQ(service.handle(request).status, status::ok);
    unsent.clear();

    // One long answer of about 93 KB may be held, but a second would leave short ones less than a quarter.
    const Response held = service.handle(longLoad);
    EXPECT_EQ(held.status, status::ok);
    EXPECT_EQ(service.handle(longLoad).status, status::unavailable);
    EXPECT_EQ(service.handle(shortLoad).status, status::ok);
}

TEST_F(SharedServer, OnlyAnAccountsOwnRowsAreMadeWithTheIdTheySend) {
    for (const Table table : {masters, players, customs, missions, presents, coops}) {
        expectRefused(status::notFound, Save{table, std::numeric_limits<std::int64_t>::max(), {}, false});
    }
    for (const Table table : {players, customs, missions}) {
        expectRefused(status::notFound, Save{table, 2, {}, false});
        EXPECT_EQ(answer(Save{table, 1, {}, false}), "INSERT");
    }
    EXPECT_EQ(answer(Save{masters, newRow, {{"oudid", "a-2"}}}), "INSERT");
    EXPECT_EQ(backEnd.sql("SELECT id FROM masters"), "1 2");

    // The friend dialog takes ids of up to 10 digits.
    backEnd.sql("INSERT INTO masters (id, oudid) VALUES (9999999999, 'a-last')");
    const Response full = client.post(Save{masters, newRow, {{"oudid", "a-3"}}});
    EXPECT_EQ(full.status, status::unavailable);
    EXPECT_THAT(full.body, MatchesRegex("[ -~]{10,120}\n"));
    EXPECT_EQ(backEnd.sql("SELECT id FROM masters"), "1 2 9999999999");
}

TEST_F(SharedServer, NoRowWaitsForAnAccountThatIsNotYetMade) {
    const Save unkeyed[] = {
        {players, newRow, {{"play", 0}, {"timebase", 9'999'999'999}}},
        {players, newRow, {{"diamond", 999'999}}},
        {customs, newRow, {{"equipset", "[99,99,99]"}}, false},
        {missions, newRow, {{"next", 999'999}}, false},
    };
    for (const Save& save : unkeyed) expectRefused(status::notFound, save);

    // The next player to register starts with the rows of every new player.
    EXPECT_EQ(answer(Save{masters, newRow, {{"oudid", "a-2"}, {"name", "Bob"}}}), "INSERT");
    for (const Table table : {players, customs, missions}) {
        EXPECT_EQ(answer(Load{table, LoadType::first, where("id", 2)}), "NoData") << tableName(table);
        EXPECT_EQ(answer(Save{table, 2, {}}), "INSERT") << tableName(table);
    }
    EXPECT_EQ(backEnd.sql("SELECT id, play, diamond FROM players; SELECT equipset FROM customs;"
                          "SELECT next FROM missions"),
              "2|5|0 [0,0,0] 4");
}

TEST_F(SharedServer, AnAccountKeepsTheInstallIdThatMadeIt) {
    EXPECT_EQ(answer(Save{masters, newRow, {{"oudid", "a-2"}, {"name", "Bob"}}}), "INSERT");
    const Save rewrites[] = {
        {masters, 2, {{"oudid", "STOLEN"}}},
        {masters, 2, {{"name", "Eve"}, {"oudid", "STOLEN"}}, false},
        {masters, 2, {{"oudid", "a-1"}}},
        {masters, 2, {{"oudid", "a-2"}}},
    };
    for (const Save& save : rewrites) expectRefused(status::forbidden, save);

    EXPECT_EQ(answer(Save{masters, 2, {{"name", "Bo"}, {"lv1score", 900}}}), "UPDATE");
    EXPECT_EQ(answer(Save{masters, newRow, {{"oudid", "a-2"}, {"name", "Bob"}}}), "INSERT");
    EXPECT_EQ(backEnd.sql("SELECT id, oudid, name, lv1score FROM masters"), "1|a-1|Ann|0 2|a-2|Bo|900");
}

TEST_F(SharedServer, LinksAndPresentsAreBetweenAccountsThatExist) {
    backEnd.sql("INSERT INTO masters (oudid, name) VALUES ('a-2', 'Bob')");
    const auto pair = [](std::int64_t ida, std::int64_t idb) {
        return Values{{"ida", ida}, {"idb", idb}, {"case", 0}, {"send", idb}};
    };
    const auto gift = [](std::int64_t mid, std::int64_t eid, std::int64_t qty) {
        return Values{{"mid", mid}, {"eid", eid}, {"qty", qty}, {"modified", 100}};
    };
    EXPECT_EQ(answer(Save{coops, newRow, pair(1, 2), false}), "INSERT");
    EXPECT_EQ(answer(Save{presents, newRow, gift(2, 1, 1), false}), "INSERT");

    const std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    const struct {
        int status;
        Save save;
    } refused[] = {
        {status::badRequest, {coops, newRow, pair(1, 1), false}},
        {status::badRequest, {coops, 1, {{"idb", 1}}, false}},
        {status::notFound, {coops, newRow, pair(1, 9'999'999'999), false}},
        {status::notFound, {coops, newRow, pair(-5, -4), false}},
        {status::notFound, {coops, 1, {{"idb", 3}}, false}},
        {status::badRequest, {presents, newRow, {{"eid", 1}, {"qty", 1}, {"modified", 100}}, false}},
        {status::notFound, {presents, newRow, gift(3, 1, 1), false}},
        {status::notFound, {presents, newRow, gift(1, -7, 1), false}},
        {status::notFound, {presents, 1, {{"mid", 3}, {"qty", 2}, {"modified", 200}}, false}},
        {status::badRequest, {presents, newRow, gift(1, 2, largest), false}},
        {status::badRequest, {presents, 1, {{"qty", mostHearts + 1}}, false}},
        {status::badRequest, {presents, 1, {{"qty", -largest}, {"modified", 100}}, false}},
    };
    for (const auto& [status, save] : refused) expectRefused(status, save);

    // A resend is answered as before, and gifts stop at the bound.
    EXPECT_EQ(answer(Save{coops, newRow, pair(1, 2), false}), "INSERT");
    EXPECT_EQ(answer(Save{presents, 1, {{"qty", mostHearts}}, false}), "UPDATE");
    EXPECT_EQ(answer(Save{presents, 1, {{"qty", 9}, {"modified", 200}}, false}), "UPDATE");
    EXPECT_EQ(backEnd.sql("SELECT ida, idb FROM coops; SELECT mid, eid, qty FROM presents"),
              fmt::format("1|2 2|1|{}", mostHearts));
    EXPECT_EQ(answer(Save{presents, 1, {{"qty", -mostHearts}, {"modified", 200}}, false}), "UPDATE");
    EXPECT_EQ(backEnd.sql("SELECT qty FROM presents"), "0");
}

TEST_F(SharedServer, TheLedgerAndThePurchasesAreOnlyAddedTo) {
    EXPECT_EQ(answer(Save{red, newRow, {{"mid", 1}, {"qty", 600}, {"after", 650}, {"case", 1}}, false}), "INSERT");
    EXPECT_EQ(answer(Save{products, newRow, {{"mid", 1}, {"pid", "T1"}, {"inappid", 2}, {"case", 1}}, false}),
              "INSERT");
    for (const Table table : {red, products}) {
        for (const std::int64_t id : {1, 2}) expectRefused(status::forbidden, Save{table, id, {{"mid", 2}}, false});
    }
    EXPECT_EQ(backEnd.sql("SELECT * FROM red; SELECT mid, pid FROM products"), "1|1|600|650|1|0 1|T1");
}

TEST_F(SharedServer, EveryRowKeepsTheIdentityByWhichAResendIsKnown) {
    backEnd.sql("INSERT INTO masters (oudid, name) VALUES ('a-2', 'Bob')");
    const Save request{coops, newRow, {{"ida", 1}, {"idb", 2}, {"case", 0}, {"send", 2}}, false};
    EXPECT_EQ(answer(request), "INSERT");
    const Save refused[] = {
        {coops, newRow, {{"ida", 2}, {"idb", 1}, {"case", 0}, {"send", 2}}, false},
        {coops, newRow, {{"idb", 2}, {"case", 0}, {"send", 2}}, false},
        {coops, 1, {{"ida", 3}}, false},
        {products, newRow, {{"mid", 1}, {"inappid", 1}, {"case", 1}}, false},
        {products, newRow, {{"mid", 1}, {"pid", ""}}, false},
        {masters, newRow, {{"name", "Bob"}}},
        {masters, newRow, {{"oudid", ""}, {"name", "Bob"}}},
        {masters, 1, {{"oudid", ""}}},
    };
    for (const Save& save : refused) expectRefused(status::badRequest, save);

    EXPECT_EQ(answer(request), "INSERT");
    EXPECT_EQ(backEnd.sql("SELECT ida, idb FROM coops"), "1|2");
}

TEST_F(SharedServer, TextsAreKeptOnlyAsWellFormedUtf8) {
    for (const std::string bad : {"\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        const Save refused[] = {
            {players, 1, {{"ui", bad}}},
            {players, 1, {{"country", "J" + bad}}},
            {customs, 1, {{"equip", R"({")" + bad + R"(":1})"}}, false},
            {missions, 1, {{"data", R"({"4":")" + bad + R"("})"}}, false},
            {products, newRow, {{"pid", bad}}, false},
            {products, newRow, {{"pid", "T1"}, {"data", bad}}, false},
            {masters, newRow, {{"oudid", bad}}},
            {masters, 1, {{"name", bad}}},
        };
        for (const Save& save : refused) expectRefused(status::badRequest, save);
    }
    const std::string text = "ja-JP 日本語 ü 𝄞";
    EXPECT_EQ(answer(Save{players, 1, {{"ui", text}}}), "INSERT");
    EXPECT_EQ(parseRow(answer(Load{players, LoadType::first, where("id", 1)})).value().text("ui"), text);
}

TEST_F(SharedServer, ARequestWhoseEndIsInDoubtIsRefusedWhole) {
    const std::string body = bodyOf(Save{red, newRow, {{"mid", 1}}, false});
    const std::string line = fmt::format("POST {} HTTP/1.1\r\nHost: localhost\r\n", iosEndpoint);
    const std::string length = fmt::format("Content-Length: {}\r\n", body.size());
    const std::string chunks =
        fmt::format("Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n", body.size(), body);
    const std::string requests[] = {
        line + length + "Content-Length: 3\r\n\r\n" + body,
        line + "Content-Length: 3\r\n" + chunks,
        line + length + chunks,
        "POST " + std::string(iosEndpoint) + std::string("\0.txt", 5) + " HTTP/1.1\r\n" + length + "\r\n" + body,
    };
    for (const std::string& request : requests) {
        SocketClient sender(server.port());
        sender.sendBytes(request);
        const std::string received = sender.receiveToTheEnd();
        SCOPED_TRACE(received);

        const std::size_t headEnd = received.find("\r\n\r\n");
        ASSERT_NE(headEnd, std::string::npos);
        const std::string head = received.substr(0, headEnd + 2);
        const std::string reason = received.substr(headEnd + 4);
        EXPECT_TRUE(head.starts_with("HTTP/1.1 400 Bad Request\r\n"));
        EXPECT_THAT(head, HasSubstr("\r\nContent-Type: text/plain; charset=utf-8\r\n"));
        EXPECT_THAT(head, HasSubstr(fmt::format("\r\nContent-Length: {}\r\n", reason.size())));
        EXPECT_THAT(reason, MatchesRegex("[ -~]{10,120}\n"));
    }
    EXPECT_EQ(backEnd.sql("SELECT count(*) FROM red"), "0");

    const std::string time = "getTime";
    SocketClient sender(server.port());
    sender.sendBytes(line + "Content-Length: 7\r\ncontent-length: 7\r\n\r\n" + time);
    sender.sendBytes(line + "Transfer-Encoding: chunked\r\n\r\n7\r\n" + time + "\r\n0\r\n\r\n");
    const std::string answers = sender.receiveToTheEnd();
    EXPECT_EQ(std::ranges::count(answers, '\n'), 10) << answers;
    EXPECT_THAT(answers, MatchesRegex("(HTTP/1.1 200 OK\r\n[^\n]*\n[^\n]*\n[^\n]*\n\r\n1000){2}"));
}

} // namespace
} // namespace pebpeb::server
