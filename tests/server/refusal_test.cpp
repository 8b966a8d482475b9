#include "server/back_end.h"
#include "wire/escape.h"

namespace pebpeb::server {
namespace {

using namespace wire;
using enum Table;

void expectRefused(int status, const std::vector<Request>& requests) {
    BackEnd backEnd;
    backEnd.sql("INSERT INTO masters (oudid) VALUES ('a-1'), ('a-2');"
                "INSERT INTO presents (mid, eid, qty) VALUES (1, 0, 5), (1, 2, 1), (1, 3, 1)");
    const std::string changes = backEnd.sql("SELECT total_changes()");
    for (const Request& request : requests) {
        SCOPED_TRACE(request.body.substr(0, 200));
        const Response response = backEnd.service.handle(request);
        EXPECT_EQ(response.status, status) << response.body;
        EXPECT_THAT(response.body, testing::MatchesRegex("[ -~]{10,120}\n"));
        EXPECT_EQ(backEnd.sql("SELECT total_changes()"), changes);
    }
    EXPECT_EQ(backEnd.save(players, 1, {}), "INSERT");
}

Request raw(std::string body) {
    return {"POST", std::string(iosEndpoint), std::move(body)};
}

Request filtered(std::string filter) {
    return posted(Load{.table = masters, .where = {std::move(filter)}});
}

Request saving(Table table, std::optional<std::int64_t> id, Values values) {
    return posted(Save{table, id, std::move(values), false});
}

Request ranking(Table table, std::string key, std::string timefield, int limit, Order order) {
    return posted(Rankfb{table, std::move(key), 0, std::move(timefield), 0, limit, std::move(order)});
}

TEST(Refusals, Nonsense) {
    expectRefused(status::badRequest, {
                                          raw(""),
                                          raw("getTime%4"),
                                          raw(escape("type@all&findCase@count&table@sqlite_schema")),
                                          raw(escape("findCase@drop&table@players")),
                                          filtered("rowid=1"),
                                          filtered("id=1; DROP TABLE masters"),
                                          filtered("id LIKE 'one'"),
                                          filtered("id=9223372036854775808"),
                                          filtered(std::string(5000, '(') + "id=1" + std::string(5000, ')')),
                                          filtered(whereAny("id", std::vector<std::int64_t>(2000, 1)).text),
                                          posted(Load{.table = masters, .limit = 1001}),
                                          posted(Load{.table = masters, .limit = -1}),
                                          posted(Load{.table = masters, .offset = -1}),
                                          posted(Load{.table = masters, .order = {"random()"}}),
                                          saving(players, 1, {{"play", 4}, {"gold\n", 1}}),
                                          saving(players, 1, {{"play", 4}, {"diamond", "many"}}),
                                          saving(players, 1, {{"diamond", "1.5"}}),
                                          saving(players, 1, {{"diamond", ""}}),
                                          saving(players, 1, {{"diamond", "9223372036854775808"}}),
                                          saving(players, 0, {}),
                                          saving(masters, 1, {{"id", 3}}),
                                          saving(customs, 1, {{"equip", "{1:2}"}}),
                                          saving(masters, newRow, {{"name", ""}}),
                                          saving(masters, newRow, {{"name", "あいうえおかきくけこさ"}}),
                                          saving(masters, newRow, {{"name", "\xE3\x81"}}),
                                          ranking(players, "diamond", "modified", 25, descending("diamond")),
                                          ranking(masters, "oudid", "modified", 25, descending("oudid")),
                                          ranking(masters, "lv1score", "oudid", 25, descending("lv1score")),
                                          ranking(masters, "lv1score", "modified", 25, descending("oudid")),
                                          ranking(masters, "lv1score", "modified", 1001, descending("lv1score")),
                                      });
}

TEST(Refusals, WhatOnlyTheOperatorsMayDo) {
    expectRefused(status::forbidden, {
                                         saving(appMasters, 1, {{"urliOS", "http://example.com"}}),
                                         saving(setting, 1, {{"adbanner", 1}}),
                                         saving(presents, newRow, {{"mid", 1}, {"eid", 0}, {"qty", 9}}),
                                         saving(presents, 1, {{"qty", 9}}),
                                         saving(presents, 1, {{"qty", 0}, {"modified", 9}}),
                                         saving(presents, 2, {{"eid", 0}}),
                                         posted(Load{red}),
                                         posted(Load{products, LoadType::count}),
                                     });
}

TEST(Refusals, ProbesForInstallIds) {
    expectRefused(status::forbidden, {
                                         filtered("oudid>'a'"),
                                         filtered("oudid!='a-1'"),
                                         filtered("oudid='a-1' OR id=2"),
                                         filtered("oudid='a-1' OR oudid='a-2'"),
                                         posted(Load{.table = masters, .order = {"oudid"}}),
                                     });
}

TEST(Refusals, ASecondRowWithTheSameIdentity) {
    expectRefused(status::conflict, {saving(presents, 3, {{"mid", 1}, {"eid", 2}})});
}

TEST(Refusals, WrongPathMethodOrSize) {
    expectRefused(status::notFound, {{"POST", "/php/prod/other.php", "getTime"}});
    expectRefused(status::methodNotAllowed, {{"GET", std::string(iosEndpoint), "getTime"}});
    expectRefused(status::tooLarge, {saving(products, newRow, {{"data", std::string(longestBody, 'x')}})});
}

} // namespace
} // namespace pebpeb::server
