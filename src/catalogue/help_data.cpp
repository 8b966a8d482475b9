/*
 * Turns a help page's number into its titles, with the row picked by its place in the table.
 */
#include "catalogue/help_data.h"

namespace pebpeb {
namespace {

// A page moved within the table would answer to another number, since `no` is only copied into the
// record.
struct HelpRow {
    int no;
    Translated titles;
};

// clang-format off
constexpr HelpRow rows[] = {
//   no titles
    {1, {"燃料について", "关于燃料", "關於燃料"}},
    {2, {"石について", "关于石头", "關於石頭"}},
    {3, {"ペブペブの誕生", "咘咘的诞生", "咘咘的誕生"}},
    {4, {"環境について", "关于环境", "關於環境"}},
    {5, {"分裂について", "关于分裂", "關於分裂"}},
    {6, {"合体について", "关于合体", "關於合體"}},
    {7, {"エサについて", "关于食物", "關於食物"}},
    {8, {"進化について", "关于进化", "關於進化"}},
    {9, {"ダイヤについて", "关于钻石", "關於鑽石"}},
};
// clang-format on

} // namespace

HelpData getHelpData(EntryNumber no, Language language) {
    const HelpRow* row = no.rowOf(rows);
    if (!row) return {.no = no};
    return {
        .no = row->no,
        .title = row->titles.in(language),
        .titles = row->titles,
        .title_en = row->titles.ja,
    };
}

// Must name the same pages as the table, which it does not read.
std::vector<int> getHelpData(DisplayOrder) {
    return {1, 2, 3, 4, 5, 6, 7, 8, 9};
}

} // namespace pebpeb
