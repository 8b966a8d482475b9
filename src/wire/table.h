#pragma once

#include <optional>
#include <string_view>

namespace pebpeb::wire {

/// The back end's tables, spelt as they are on the wire.
enum class Table { masters, players, customs, missions, presents, coops, red, products, appMasters, setting };

std::string_view tableName(Table table);
std::optional<Table> findTable(std::string_view name);

/// Whether the column's values may hold the separators of a request, and so are escaped inside the payload too.
bool travelsEscaped(Table table, std::string_view column);

} // namespace pebpeb::wire
