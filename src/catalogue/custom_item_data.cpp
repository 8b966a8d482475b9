/*
 * Builds the record of a start item from a table row that pairs a thing with one of two ways to
 * pay. The thing's word goes into both the name and the description, and the terms supply the
 * prices and the end of the name. Prices become lists of one value, so the lookups answer for
 * level 1 only.
 */
#include "catalogue/custom_item_data.h"

#include "catalogue/custom_common.h"

namespace pebpeb {
namespace {

/// How an item is paid for, and how its name says so.
struct Terms {
    int price;
    int usePrice;
    Translated suffix;
};

constexpr Terms byTheRound{0, 10, {"(1回ダイヤ-10)", "(每次消费10颗钻石)", "(每次消費10顆鑽石)"}};
constexpr Terms forGood{3000, 0, {"∞(ダイヤ消費無し)", "(不消费钻石)", "(不消費鑽石)"}};

// Position finds the row, so `no` must match its place counted from 1. Each thing has two rows,
// seven apart, with the same `open`.
struct ItemRow {
    int no;
    SpawnCode caseNo;
    int open;
    Terms terms;
};

// clang-format off
constexpr ItemRow rows[] = {
//   no  caseNo        open terms
    {1,  leafCode,     20,  byTheRound},
    {2,  meatCode,     25,  byTheRound},
    {3,  candyCode,    30,  byTheRound},
    {4,  metalCode,    35,  byTheRound},
    {5,  medicineCode, 40,  byTheRound},
    {6,  fireworksNo,  10,  byTheRound},
    {7,  stoneCode,    5,   byTheRound},
    {8,  leafCode,     20,  forGood},
    {9,  meatCode,     25,  forGood},
    {10, candyCode,    30,  forGood},
    {11, metalCode,    35,  forGood},
    {12, medicineCode, 40,  forGood},
    {13, fireworksNo,  10,  forGood},
    {14, stoneCode,    5,   forGood},
};
// clang-format on

} // namespace

std::optional<int> CustomItemData::priceAt(EntryNumber level) const {
    return atLevel(price, level);
}

// An item bought for good gives 0 at level 1, which is not the same as nothing.
std::optional<int> CustomItemData::usePriceAt(EntryNumber level) const {
    return atLevel(usePrice, level);
}

CustomItemData getCustomItemData(EntryNumber no, Language language) {
    const ItemRow* row = no.rowOf(rows);
    if (!row) return {.no = no};

    const Translated word = targetWord(row->caseNo);
    const Phrase names{.word = word, .after = row->terms.suffix};
    const Phrase affects{{"スタート時に", "附带", "附帶"}, word, {"を含める", "开始游戏", "開始遊戲"}};
    return {
        .no = row->no,
        .name = names.in(language),
        .names = names,
        .name_en = names.in(Language::ja),
        .price = {row->terms.price},
        .usePrice = {row->terms.usePrice},
        .affect = affects.in(language),
        .affects = affects,
        .affect_en = affects.in(Language::ja),
        .caseNo = row->caseNo,
        .open = row->open,
    };
}

// Within each half the items run by `open`, lowest first; the list is kept by hand apart from the
// table.
std::vector<int> getCustomItemData(DisplayOrder) {
    return {7, 6, 1, 2, 3, 4, 5, 14, 13, 8, 9, 10, 11, 12};
}

} // namespace pebpeb
