/*
 * Looks up shop extras in a small constant table and gives their names in the language asked for.
 */
#include "catalogue/shopetc_data.h"

namespace pebpeb {
namespace {

using enum ShopetcCase;

struct ExtraRow {
    int no;
    ShopetcCase saleCase;
    std::optional<int> price;
    std::optional<int> pt;
    Translated names;
};

// clang-format off
constexpr ExtraRow rows[] = {
//   no case    price pt     names
    {1, iap,    {},   {},    {"ダイヤ10個", "10颗钻石", "10顆鑽石"}},
    {2, iap,    {},   {},    {"ダイヤ60個", "60颗钻石", "60顆鑽石"}},
    {3, iap,    {},   {},    {"ダイヤ300個", "300颗钻石", "300顆鑽石"}},
    {4, change, 10,   10000, {"10000ポイントと交換", "兑换10000点", "兌換10000點"}},
};
// clang-format on

} // namespace

ShopetcData getShopetcData(EntryNumber no, Language language) {
    const ExtraRow* row = no.rowOf(rows);
    // The other fields keep their defaults: empty names, ShopetcCase::none, and neither price nor
    // points.
    if (!row) return {.no = no};
    return {
        .no = row->no,
        .name = row->names.in(language),
        .names = row->names,
        .saleCase = row->saleCase,
        .price = row->price,
        .pt = row->pt,
    };
}

// Written out apart from the rows, so a row added above is listed only once its number stands here
// too.
std::vector<int> getShopetcData(DisplayOrder) {
    return {1, 2, 3, 4};
}

} // namespace pebpeb
