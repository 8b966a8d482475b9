#pragma once

#include "wire/table.h"

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace pebpeb::server {

enum class ColumnType {
    Number,
    Text,
    Json,
    Name,   ///< What a player is called: 1 to 10 characters.
    Secret, ///< A text that is told only to those who already know it.
};

/// Where a new row gets a value from when the save sends none.
enum class Origin { Preset, Clock };

/// A present holds at most this many hearts, and is taken from by at most as many. Gifts of a heart an hour for a
/// century fit, and the sums that the server and the game make of them stay far from overflowing.
inline constexpr std::int64_t mostHearts = 1'000'000;

struct Column {
    std::string_view name;
    ColumnType type = ColumnType::Number;
    std::string_view preset = "0";
    Origin origin = Origin::Preset;
    /// The numbers that a save may send.
    std::int64_t least = std::numeric_limits<std::int64_t>::min();
    std::int64_t most = std::numeric_limits<std::int64_t>::max();
};

/// What may be done over HTTP. The operators may do anything.
enum class Access {
    ReadWrite,
    ReadOnly,
    AppendOnly, ///< Rows are added, and are neither read nor changed.
};

/// A score column, and the column that dates the score.
struct Ranking {
    std::string_view score;
    std::string_view time;
    bool expires = false; ///< Only the latest scores are asked for, and they may be few among many stale ones.
};

using ColumnNames = std::vector<std::string_view>;

/// All that the server knows of a table. The SQL schema, the checks and the answers are derived from it.
struct TableSchema {
    wire::Table table;
    Access access = Access::ReadWrite;
    std::vector<Column> columns; ///< The first is always `id`.

    /// No two rows agree in all of these, apart from rows that leave the first at its preset.
    ColumnNames identity;
    std::vector<ColumnNames> indexes;
    std::vector<Ranking> rankings;

    std::string_view name() const { return wire::tableName(table); }
    bool has(std::string_view columnName) const;

    /// Throws wire::BadRequest for an unknown name.
    const Column& column(std::string_view columnName) const;
};

const std::vector<TableSchema>& allTables();
const TableSchema& schemaOf(wire::Table table);

} // namespace pebpeb::server
