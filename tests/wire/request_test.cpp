/*
 * Pins down the text form of backend requests and of the filters inside them. Requests are written
 * with bodyOf and read back with parseRequest, so both directions have to agree with the fixed
 * strings and with each other. Filters are built as text by the where functions and turned by
 * parseFilter into a tree, which shapeOf prints for comparison. Text outside the small filter
 * language has to be refused with BadRequest.
 */
#include "wire/decimal.h"
#include "wire/filter.h"
#include "wire/parse_request.h"

#include <gtest/gtest.h>

#include <limits>

namespace pebpeb::wire {
namespace {

TEST(Request, TravelsInTheFormThatPeersSpeak) {
    // Before encoding, "@" stands between name and value and "&" between fields; the whole is then
    // form-encoded, giving %40 and %26. Saved values are encoded once more beforehand, so the "{"
    // of the JSON becomes %7B and then %257B.
    const std::pair<BackendRequest, std::string> cases[] = {
        {Load{.table = Table::players, .where = where("id", 12)},
         "type%40first%26findCase%40load%26table%40players%26key%40%60id%60%3D12%26limit%401%26offset%400%26order%40id+"
         "ASC"},
        {Load{Table::masters, LoadType::all, whereAny("id", {31, 7}), 2, 0, descending("id")},
         "type%40all%26findCase%40load%26table%40masters%26key%40%60id%60%3D31+OR+%60id%60%3D7%26limit%402%26offset%400"
         "%26order%40id+DESC"},
        {Load{Table::presents, LoadType::count, whereOpenPresents(12)},
         "type%40count%26findCase%40load%26table%40presents%26key%40%28%28mid%3D12%29+AND+%28qty%3E0%29%29%26limit%401%"
         "26offset%400%26order%40id+ASC"},
        {Save{.table = Table::players, .id = 12, .values = {{"play", 4}}},
         "findCase%40save%26table%40players%26key%40%60id%60%3D12%26values%40play%3D4%26autoTime%40true"},
        {Save{.table = Table::coops, .values = {{"ida", 7}, {"idb", 12}, {"case", 0}, {"send", 12}}, .autoTime = false},
         "findCase%40save%26table%40coops%26key%40%60id%60%3D%26values%40ida%3D7%3Bidb%3D12%3Bcase%3D0%3Bsend%3D12%"
         "26autoTime%40false"},
        {Save{.table = Table::missions, .id = 12, .values = {{"data", R"({"4":[2,0]})"}}, .autoTime = false},
         "findCase%40save%26table%40missions%26key%40%60id%60%3D12%26values%40data%3D%257B%25224%2522%253A%255B2%252C0%"
         "255D%257D%26autoTime%40false"},
        {rankAround({.level = 1}, 950, 25),
         "type%40all%26findCase%40rankfb%26table%40masters%26key%40lv1score%26val%40950%26timefield%40modified%26time%"
         "400%26limit%4025%26order%40lv1score+DESC"},
        {Count{Table::players}, "type%40all%26findCase%40count%26table%40players"},
        {GetTime{}, "getTime"},
    };
    for (const auto& [request, body] : cases) {
        EXPECT_EQ(bodyOf(request), body);
        EXPECT_TRUE(parseRequest(body) == request) << body;
    }
}

TEST(Request, WritesWholeNumbersWithEveryDigit) {
    using Limits = std::numeric_limits<std::int64_t>;
    // The largest value, 9223372036854775807, has 19 digits, more than a double holds exactly, so
    // a detour through floating point would change it.
    for (const std::int64_t number :
         {std::int64_t{99'999'999'999'999}, std::int64_t{100'000'000'000'001}, Limits::min(), Limits::max()}) {
        const Save save{.table = Table::players, .id = 12, .values = {{"diamond", number}}};
        const Values values = std::get<Save>(parseRequest(bodyOf(save))).values;
        ASSERT_EQ(values.size(), 1U);
        EXPECT_EQ(parseInteger(values[0].text), number) << values[0].text;
    }
}

TEST(Request, NoValueCanStartAnother) {
    // Every separator of the format occurs in this name, and it must come back unchanged.
    const Save named{.table = Table::masters, .values = {{"name", "a&b;c=%+@"}}};
    EXPECT_TRUE(std::get<Save>(parseRequest(bodyOf(named))) == named);

    // Here ";" and "&" are dropped instead, so "diamond=9" stays part of the ui text and does not
    // become a second value.
    const Save profile{.table = Table::players, .id = 1, .values = {{"ui", "ja;diamond=9&x"}}};
    EXPECT_TRUE(std::get<Save>(parseRequest(bodyOf(profile))).values == Values({{"ui", "jadiamond=9x"}}));
}

TEST(Where, WritesTheGamesFilters) {
    const Board today{.level = 2, .since = 500};
    // Text made of digits is written bare and keeps its zeros, as in 007, while other text is
    // quoted after LIKE. An empty list gives an empty filter, which parseFilter reads as "all",
    // not as "none".
    const std::pair<WhereText, std::string> cases[] = {
        {where("oudid", "AB-12"), "`oudid` LIKE 'AB-12'"},
        {where("id", "007"), "`id`=007"},
        {where("ida", 7) && where("idb", 12), "`ida`=7 AND `idb`=12"},
        {where("oudid", ""), "`oudid`="},
        {whereAny("id", {}), ""},
        {whereFriendLinks(3), "((`ida`=3 OR `idb`=3) AND `case`=1)"},
        {whereWaitingRequests(3), "((`ida`=3 OR `idb`=3) AND `case`=0 AND `send`!=3)"},
        {whereOnBoard({.level = 3}), "lv3score>0"},
        {whereOnBoard(today, {3, 8}), "((id=3 OR id=8) AND (lv2scoreday>0 AND lv2modifiedday>500))"},
    };
    for (const auto& [filter, text] : cases) EXPECT_EQ(filter.text, text);
}

// Prints a filter as nested brackets, calling itself for each part, so that a test can compare
// grouping as well as comparisons.
std::string shapeOf(const Filter& filter) {
    // Indexed by the filter's kind, so the order must follow that enumeration.
    const char* const signs[] = {"all", "any", "=", "!=", ">"};
    const std::string sign = signs[static_cast<int>(filter.kind)];
    if (filter.isComparison()) return filter.column + sign + filter.value;
    std::string shape = sign;
    for (const Filter& part : filter.parts) shape += "[" + shapeOf(part) + "]";
    return shape;
}

TEST(Filter, KeepsTheMeaningOfTheText) {
    // AND binds tighter than OR, so the second text groups b and c below the OR. In the last one
    // the quotes and the OR stay inside a single value.
    const std::pair<WhereText, std::string> cases[] = {
        {{}, "all"},
        {freeFields("a=1 OR b>-2 AND `c` != 3"), "any[a=1][all[b>-2][c!=3]]"},
        {(where("a", 1) || where("b", 2)) && where("c", -3), "all[any[a=1][b=2]][c=-3]"},
        {where("oudid", "x' OR id>'0"), "oudid=x' OR id>'0"},
    };
    for (const auto& [text, shape] : cases) EXPECT_EQ(shapeOf(parseFilter(text)), shape);
}

TEST(Filter, RefusesWhatItCannotRead) {
    for (const char* text : {"id", "id=", "=1", "id=1 OR", "(id=1", "id=1)", "()", "`id=1", "id<1", "id=mid", "id=1.5",
                             "id='1", "id=1 ORid=2", "id=1; DROP TABLE masters", "id=1 -- x"}) {
        EXPECT_THROW(parseFilter({text}), BadRequest) << text;
    }
    // Brackets this deep must end in the same exception, not in an exhausted stack.
    EXPECT_THROW(parseFilter({std::string(60'000, '(')}), BadRequest);
    // One comparison more than allowed; the ids are all zero, as only their number matters.
    EXPECT_THROW(parseFilter(whereAny("id", std::vector<std::int64_t>(mostComparisons + 1))), BadRequest);
}

} // namespace
} // namespace pebpeb::wire
