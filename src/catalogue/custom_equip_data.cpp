/*
 * Builds the record of a piece of equipment from a compact table row. The row's ladder is unrolled
 * into two parallel lists, prices and effects, with one place for each level, while its effect and
 * target make up the name. The record's own lookups then read those lists by level. The table is
 * constant, so calls may come in any order.
 */
#include "catalogue/custom_equip_data.h"

#include "catalogue/custom_common.h"

namespace pebpeb {
namespace {

using enum EquipEffect;

/// The levels of a piece. The price rises by the same step from each to the next.
struct Ladder {
    int levels;
    int firstPrice;
    int priceStep;
    std::span<const double> factors; ///< none where each level adds 1
};

constexpr double gentleFactors[] = {1.25, 1.5, 2, 2.5, 3};
constexpr double steepFactors[] = {1.5, 2, 3, 4, 5};

// Five levels, one for each factor, at 50, 100, 150, 200 and 250 diamonds. Taking the count from
// the array keeps prices and effects equally long.
constexpr Ladder gentle{
    .levels = std::size(gentleFactors), .firstPrice = 50, .priceStep = 50, .factors = gentleFactors};
constexpr Ladder steep{.levels = std::size(steepFactors), .firstPrice = 50, .priceStep = 50, .factors = steepFactors};
// Thirty levels at 10, 15, 20 and so on up to 155 diamonds. Without factors, they add 1 to 30 and
// the record gets the plus sign.
constexpr Ladder seconds{.levels = 30, .firstPrice = 10, .priceStep = 5};
constexpr Ladder gaugePoints{.levels = 10, .firstPrice = 50, .priceStep = 50};

// A row is found by its position, so `no` must equal its place in the table, counted from 1; a new
// piece goes at the end.
struct EquipRow {
    int no;
    EquipEffect effectCase;
    std::optional<SpawnCode> caseNo;
    int open;
    Ladder ladder;
};

// clang-format off
constexpr EquipRow rows[] = {
//   no  effect      caseNo        open ladder
    {1,  pebAppear,  1,            9,   gentle},
    {2,  pebScore,   1,            28,  gentle},
    {3,  pebAppear,  2,            10,  gentle},
    {4,  pebScore,   2,            30,  gentle},
    {5,  pebAppear,  3,            12,  gentle},
    {6,  pebScore,   3,            32,  gentle},
    {7,  pebAppear,  4,            14,  gentle},
    {8,  pebScore,   4,            34,  gentle},
    {9,  pebAppear,  5,            16,  gentle},
    {10, pebScore,   5,            36,  gentle},
    {11, pebAppear,  6,            18,  gentle},
    {12, pebScore,   6,            38,  gentle},
    {13, pebAppear,  7,            20,  gentle},
    {14, pebScore,   7,            40,  gentle},
    {15, pebAppear,  8,            22,  gentle},
    {16, pebScore,   8,            42,  gentle},
    {17, pebAppear,  9,            24,  gentle},
    {18, pebScore,   9,            44,  gentle},
    {19, pebAppear,  10,           26,  gentle},
    {20, pebScore,   10,           46,  gentle},
    {21, pebAppear,  fireworksNo,  7,   gentle},
    {22, pebAppear,  leafCode,     18,  steep},
    {23, pebAppear,  meatCode,     22,  steep},
    {24, pebAppear,  candyCode,    26,  steep},
    {25, pebAppear,  metalCode,    30,  steep},
    {26, pebAppear,  medicineCode, 34,  steep},
    {27, pebAppear,  stoneCode,    5,   steep},
    {28, addTimer,   {},           0,   seconds},
    {29, feverGauge, {},           3,   gaugePoints},
};
// clang-format on

Phrase namesOf(const EquipRow& row) {
    // An effect without a target has no `caseNo`, and reading the empty optional would be
    // undefined. Its name is a whole phrase that needs no word.
    const Translated word = row.caseNo ? targetWord(*row.caseNo) : Translated{};
    switch (row.effectCase) {
    case none: break;
    case pebAppear: return {.word = word, .after = {"の出現確率アップ", "的出现几率上升", "的出現幾率上升"}};
    case pebScore: return {.word = word, .after = {"のスコアアップ", "的分数增加", "的分數增加"}};
    case addTimer: return {.word = {"残り時間アップ", "剩余时间增加", "剩餘時間增加"}};
    case feverGauge: return {.word = {"フィーバーゲージが溜まりやすくなる", "疯狂采取更容易", "瘋狂採取更容易"}};
    }
    return {};
}

std::vector<int> pricesOf(const Ladder& ladder) {
    std::vector<int> prices;
    for (int step = 0; step < ladder.levels; ++step) prices.push_back(ladder.firstPrice + ladder.priceStep * step);
    return prices;
}

std::vector<double> effectsOf(const Ladder& ladder) {
    // An empty span marks a ladder that adds: with 10 levels it yields 1, 2, 3 and so on up to 10.
    if (!ladder.factors.empty()) return {ladder.factors.begin(), ladder.factors.end()};
    std::vector<double> amounts;
    for (int level = 1; level <= ladder.levels; ++level) amounts.push_back(level);
    return amounts;
}

} // namespace

std::optional<int> CustomEquipData::priceAt(EntryNumber level) const {
    return atLevel(price, level);
}

std::optional<double> CustomEquipData::affectAt(EntryNumber level) const {
    return atLevel(affect, level);
}

CustomEquipData getCustomEquipData(EntryNumber no, Language language) {
    const EquipRow* row = no.rowOf(rows);
    if (!row) return {.no = no};

    const Phrase names = namesOf(*row);
    return {
        .no = row->no,
        .name = names.in(language),
        .names = names,
        .name_en = names.in(Language::ja),
        .price = pricesOf(row->ladder),
        .affectCase = row->ladder.factors.empty() ? plusSign : timesSign,
        .affect = effectsOf(row->ladder),
        .effectCase = row->effectCase,
        .caseNo = row->caseNo,
        .open = row->open,
    };
}

// The order follows `open`, lowest first, but is written out by hand: a changed `open` or a new
// row must be carried over here.
std::vector<int> getCustomEquipData(DisplayOrder) {
    return {28, 29, 27, 21, 1, 3, 5, 7, 9, 11, 22, 13, 15, 23, 17, 19, 24, 2, 25, 4, 6, 26, 8, 10, 12, 14, 16, 18, 20};
}

} // namespace pebpeb
