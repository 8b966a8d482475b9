#pragma once

#include "server/answer_room.h"
#include "server/schema.h"
#include "server/storage/connection.h"
#include "wire/filter.h"
#include "wire/request.h"

#include <limits>

// The statements of the ten tables. Every name in them is taken from the schema and every value is bound, so nothing
// that a request holds becomes SQL.
namespace pebpeb::server {

/// Rows that tie in a descending order come oldest first. An ascending order is its exact reverse.
struct Selection {
    wire::Filter filter;
    wire::Order order;
    std::int64_t limit = 1;
    std::int64_t offset = 0;
    std::size_t longestAnswer = std::numeric_limits<std::size_t>::max(); ///< Rows that need more are refused.
    AnswerRoom::Share* room = nullptr; ///< Where rows beyond a short answer take their room.
};

/// The script that makes the tables, their indexes and the operators' first rows.
std::string creationScript();

/// Gives all columns. A secret one is empty, unless the filter is a look-up by it.
Sql selectRows(const TableSchema& table, const Selection& selection);

/// Gives one row with the column `count`.
Sql countRows(const TableSchema& table, const wire::Filter& filter);

/// Gives one row with the column `id`.
Sql insertRow(const TableSchema& table, const wire::Values& values);
Sql updateRow(const TableSchema& table, std::int64_t id, const wire::Values& values);

} // namespace pebpeb::server
