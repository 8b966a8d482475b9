#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The parsers here take any text at all, and give nothing for one that is not of the form expected.
namespace pebpeb::wire {

inline constexpr std::string_view noData = "NoData";   ///< A load or rankfb matched no row.
inline constexpr std::string_view inserted = "INSERT"; ///< A save made a row.
inline constexpr std::string_view updated = "UPDATE";  ///< A save changed a row.

/// A row as it travels: every column is a text, a JSON column its JSON text.
class Row {
public:
    struct Cell {
        std::string column;
        std::string text;

        bool operator==(const Cell&) const = default;
    };

    void add(std::string column, std::string text) { cells_.push_back({std::move(column), std::move(text)}); }

    /// Nothing when the row has no such column.
    std::optional<std::string> text(std::string_view column) const;

    /// Nothing when the row has no such column or it holds no whole number.
    std::optional<std::int64_t> number(std::string_view column) const;

    const std::vector<Cell>& cells() const { return cells_; }

    bool operator==(const Row&) const = default;

private:
    std::vector<Cell> cells_;
};

using Rows = std::vector<Row>;

/// The row that a load of type "first" found. `noData` is no row: test for it before.
std::optional<Row> parseRow(std::string_view answer);

/// The rows of a load of type "all" or of a rankfb; none for `noData`.
std::optional<Rows> parseRows(std::string_view answer);

/// The number of rows counted; 0 for `noData`.
std::optional<std::int64_t> parseCount(std::string_view answer);

/// The server's Unix time.
std::optional<std::int64_t> parseTime(std::string_view answer);

/// One JSON object.
std::string formatRow(const Row& row);

/// A JSON array, or `noData` for no rows.
std::string formatRows(const Rows& rows);

/// No less than the length that the row takes in an answer.
std::size_t formattedLengthAtMost(const Row& row);

/// Whether the text may be the content of a JSON column.
bool isJson(std::string_view text);

} // namespace pebpeb::wire
