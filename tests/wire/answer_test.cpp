/*
 * Checks that rows written as answer text read back unchanged, and that malformed text yields no
 * value from the parsers instead of a wrong one.
 */
#include "wire/answer.h"

#include <gtest/gtest.h>

namespace pebpeb::wire {
namespace {

TEST(Answer, RowsSurviveTheJourney) {
    Row row;
    row.add("data", R"({"4":[2,0]})");
    row.add("id", "-12");
    row.add("name", "あ\\\"\n{");
    EXPECT_EQ(parseRow(formatRow(row)), row);
    EXPECT_EQ(parseRows(formatRows({row, row})), Rows({row, row}));
    EXPECT_EQ(formatRows({}), noData);
    EXPECT_EQ(parseRows(noData), Rows{});

    EXPECT_EQ(row.number("id"), -12);
    EXPECT_FALSE(row.number("name"));
    EXPECT_FALSE(row.text("rank"));
}

TEST(Answer, NonsenseIsNoAnswer) {
    // Nested deeply enough to exhaust the stack of a parser that recurses without a limit.
    const std::string deep(100'000, '[');
    for (const char* text : {"", "<html>", "{", R"({"id":1})", "[1]", R"([{"id":null}])", "\xFF", "-1", "1.5", "12 ",
                             "99999999999999999999", "1e999", deep.c_str()}) {
        EXPECT_FALSE(parseRow(text) || parseRows(text) || parseCount(text) || parseTime(text)) << text;
    }
    // The "no data" answer counts as zero rows but cannot stand for a time.
    EXPECT_EQ(parseCount(noData), 0);
    EXPECT_FALSE(parseTime(noData));
}

} // namespace
} // namespace pebpeb::wire
