/*
 * Translates tables to their wire names and back through one array, and tells which columns carry
 * escaped values.
 */
#include "wire/table.h"

#include <algorithm>
#include <array>

namespace pebpeb::wire {
namespace {

// The position is the enumerator's value, so both lists must keep the same order: `customs` is 2
// in each.
constexpr auto names = std::to_array<std::string_view>(
    {"masters", "players", "customs", "missions", "presents", "coops", "red", "products", "appMasters", "setting"});

} // namespace

std::string_view tableName(Table table) {
    // `at` throws std::out_of_range for a number beyond the enumerators.
    return names.at(static_cast<std::size_t>(table));
}

std::optional<Table> findTable(std::string_view name) {
    // Only an exact match counts, including case.
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Table>(found - names.begin());
}

bool travelsEscaped(Table table, std::string_view column) {
    switch (table) {
    case Table::masters: return column == "name";
    case Table::customs: return column == "equip" || column == "item" || column == "equipset" || column == "itemset";
    case Table::missions: return column == "data";
    case Table::products: return column == "data" || column == "sig";
    default: return false;
    }
}

} // namespace pebpeb::wire
