/*
 * Turns a food's number into its record by copying the matching table row and choosing the name in
 * the requested language.
 */
#include "catalogue/food_data.h"

namespace pebpeb {
namespace {

// `no` must equal the row's place counted from 1, because the lookup goes by position and never
// compares it.
struct FoodRow {
    int no;
    int pow;
    int par;
    int price;
    int plus;
    Translated names;
};

// clang-format off
constexpr FoodRow rows[] = {
//   no pow    par price plus names
    {1, 100,   1,  100,  10,  {"葉っぱ×10", "叶子×10", "葉子×10"}},
    {2, 200,   4,  200,  10,  {"お肉×10", "肉×10", "肉×10"}},
    {3, 300,   9,  300,  10,  {"キャンディ×10", "糖果×10", "糖果×10"}},
    {4, 500,   16, 500,  10,  {"金属×10", "金属×10", "金屬×10"}},
    {5, 1000,  30, 1000, 10,  {"薬×10", "药×10", "藥×10"}},
    {6, 10000, 30, -1,   10,  {"虹色のしずく×10", "虹色药水×10", "虹色藥水×10"}},
};
// clang-format on

} // namespace

FoodData getFoodData(EntryNumber no, Language language) {
    const FoodRow* row = no.rowOf(rows);
    if (!row) return {.no = no};
    return {
        .no = row->no,
        .name = row->names.in(language),
        .names = row->names,
        .pow = row->pow,
        .par = row->par,
        .price = row->price,
        .plus = row->plus,
    };
}

// Written out apart from the table, so a new row is listed only once its number is added here too.
std::vector<int> getFoodData(DisplayOrder) {
    return {1, 2, 3, 4, 5, 6};
}

} // namespace pebpeb
