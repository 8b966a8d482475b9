/*
 * Checks how a number or a text becomes a row of a table. Rows count from 1, and whatever is not a
 * whole number within the table must give a null pointer.
 */
#include "catalogue/entry_number.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace pebpeb {
namespace {

TEST(EntryNumber, ReadsNumericTextsAndNoOthers) {
    EXPECT_EQ(EntryNumber{"17"}.whole(), 17);
    EXPECT_EQ(EntryNumber{std::string{" -3.0\n"}}.whole(), -3);
    EXPECT_EQ(EntryNumber{"1.5"}.value(), 1.5);
    // The last three are forms that the standard text conversions know, but they give no finite
    // number.
    for (const char* text : {"", " ", "five", "5x", "5 5", "nan", "inf", "1e999"})
        EXPECT_EQ(EntryNumber{text}.value(), std::nullopt) << text;
}

TEST(EntryNumber, FindsOnlyRowsInsideTheTable) {
    constexpr std::array table{'a', 'b', 'c'};
    EXPECT_EQ(EntryNumber{1}.rowOf(table), &table.front());
    EXPECT_EQ(EntryNumber{"3"}.rowOf(table), &table.back());

    // (1LL << 32) + 1 would turn into 1 if it were cut to 32 bits, and so find the first row.
    const EntryNumber strays[] = {0, -1, 4, 1.5, 1e300, -HUGE_VAL, std::nan(""), (1LL << 32) + 1, "b", {}};
    for (const EntryNumber& stray : strays) EXPECT_EQ(stray.rowOf(table), nullptr) << stray.value().value_or(0);
}

} // namespace
} // namespace pebpeb
