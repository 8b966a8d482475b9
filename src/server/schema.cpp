/*
 * Declares each table once, with its columns, presets, access, identity, indexes and rankings, and
 * finds a table or a column in that list. The list is built at the first call of allTables and is
 * constant from then on, so callers may keep the references that they get. Saving reads the
 * presets and identities from here to complete a new row and to recognise a resend.
 */
#include "server/schema.h"

#include "wire/bad_request.h"

#include <algorithm>

namespace pebpeb::server {
namespace {

using wire::Table;

// The preset is a text even for a number, and checkRow parses it before comparing, so that "0" and
// "00" count as the same value.
Column number(std::string_view name, std::string_view preset = "0") {
    return {name, ColumnType::Number, preset};
}

Column text(std::string_view name, std::string_view preset = "") {
    return {name, ColumnType::Text, preset};
}

// There is no default preset here, unlike for the other two, since an empty text is not valid
// JSON.
Column json(std::string_view name, std::string_view preset) {
    return {name, ColumnType::Json, preset};
}

std::vector<TableSchema> declareTables() {
    const Column id = number("id");
    const Column oudid{"oudid", ColumnType::Secret, ""};
    const Column name{"name", ColumnType::Name, ""};
    // When a save sends no timebase, newRow fills in the current time instead of the preset,
    // whether or not the save asks for automatic times.
    const Column timebase{.name = "timebase", .origin = Origin::Clock};
    // The range reaches below zero because a receiver takes hearts by sending minus their number:
    // with 5 stored and nothing newer, -3 leaves 2.
    const Column hearts{.name = "qty", .least = -mostHearts, .most = mostHearts};
    // A table that names no access gets ReadWrite. The order within an identity matters: in
    // presents `eid` comes first, so rows with `eid` 0, the operators' presents, may repeat for
    // one receiver. The table red has no identity, and a resend to it is told by comparing the
    // whole row with the latest entry.
    return {
        {.table = Table::masters,
         .columns = {id, oudid, name, number("lv1score"), number("lv2score"), number("lv3score"), number("lv1scoreday"),
                     number("lv2scoreday"), number("lv3scoreday"), number("lv1modifiedday"), number("lv2modifiedday"),
                     number("lv3modifiedday"), number("modified")},
         .identity = {"oudid"},
         .rankings = {{"lv1score", "modified"},
                      {"lv2score", "modified"},
                      {"lv3score", "modified"},
                      {.score = "lv1scoreday", .time = "lv1modifiedday", .expires = true},
                      {.score = "lv2scoreday", .time = "lv2modifiedday", .expires = true},
                      {.score = "lv3scoreday", .time = "lv3modifiedday", .expires = true}}},
        {.table = Table::players,
         .columns = {id, number("play", "5"), number("stock"), timebase, number("diamond"), number("login"),
                     number("logincount"), number("device"), text("ui"), text("country"), text("ver"),
                     number("created"), number("modified")}},
        {.table = Table::customs,
         .columns = {id, number("equiplv", "1"), number("itemlv"), json("equip", "{}"), json("item", "{}"),
                     json("equipset", "[0,0,0]"), json("itemset", "[0,0,0]")}},
        {.table = Table::missions,
         .columns = {id, json("data", R"({"1":[0,0],"2":[0,0],"3":[0,0]})"), number("next", "4")}},
        {.table = Table::presents,
         .columns = {id, number("mid"), number("eid"), hearts, number("modified")},
         .identity = {"eid", "mid"},
         .indexes = {{"mid", "qty"}, {"eid"}}},
        {.table = Table::coops,
         .columns = {id, number("ida"), number("idb"), number("case"), number("send")},
         .identity = {"ida", "idb"},
         .indexes = {{"ida", "case"}, {"idb", "case"}}},
        {.table = Table::red,
         .access = Access::AppendOnly,
         .columns = {id, number("mid"), number("qty"), number("after"), number("case"), number("created")},
         .indexes = {{"mid"}}},
        {.table = Table::products,
         .access = Access::AppendOnly,
         .columns = {id, number("mid"), text("pid"), number("inappid"), number("case"), text("data"), text("sig"),
                     number("created")},
         .identity = {"pid"}},
        {.table = Table::appMasters,
         .access = Access::ReadOnly,
         .columns = {id, text("veriOS", PEBPEB_VERSION), text("verGoogle", PEBPEB_VERSION), text("urliOS"),
                     text("urlGoogle")}},
        {.table = Table::setting,
         .access = Access::ReadOnly,
         .columns = {id, number("adbanner"), number("adcycle", "20000"), number("adscreen")}},
    };
}

} // namespace

// This answers without throwing, so that stamp can skip a table that lacks `created` or
// `modified`, as coops does.
bool TableSchema::has(std::string_view columnName) const {
    return std::ranges::count(columns, columnName, &Column::name) > 0;
}

const Column& TableSchema::column(std::string_view columnName) const {
    const auto found = std::ranges::find(columns, columnName, &Column::name);
    if (found == columns.end()) throw wire::BadRequest("unknown column", columnName);
    return *found;
}

// A static local is initialised once, even when several threads make the first call together.
const std::vector<TableSchema>& allTables() {
    static const std::vector<TableSchema> tables = declareTables();
    return tables;
}

// The search result is used without a test for the end, so a new value of wire::Table needs its
// entry in declareTables before anything asks for its schema.
const TableSchema& schemaOf(wire::Table table) {
    return *std::ranges::find(allTables(), table, &TableSchema::table);
}

} // namespace pebpeb::server
