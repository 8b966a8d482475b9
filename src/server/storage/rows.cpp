/*
 * Reads and writes the rows of one table by building a statement from its schema and running it on
 * a connection that it does not own. Loads go through select, which measures the answer while its
 * rows arrive; the free functions build filters for callers to pass in.
 */
#include "server/storage/rows.h"

#include "server/errors.h"

#include <fmt/core.h>

namespace pebpeb::server {

wire::Rows TableRows::select(const Selection& selection) const {
    std::size_t length = 0;
    // The rows are refused as they come, so that they never take much more room than an answer may.
    return connection_.run(selectRows(schema_, selection), [&](const wire::Row& row) {
        length += wire::formattedLengthAtMost(row);
        if (length > selection.longestAnswer) {
            throw TooLarge(
                fmt::format("the answer would be longer than {} bytes: ask for fewer rows", selection.longestAnswer));
        }
        // growTo is given the whole length so far, not that of the new row. With no room to share,
        // only longestAnswer bounds the rows.
        if (selection.room && !selection.room->growTo(length)) {
            throw Busy(length > longAnswer ? "the server is busy with other long answers: ask for fewer rows, or later"
                                           : "the server is busy with other answers: try again later");
        }
    });
}

std::optional<wire::Row> TableRows::first(wire::Filter filter, wire::Order order) const {
    wire::Rows rows = select({std::move(filter), std::move(order)});
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

std::int64_t TableRows::count(const wire::Filter& filter) const {
    // A count gives one row even when nothing matches, so there is a first row to read.
    return connection_.run(countRows(schema_, filter)).at(0).number("count").value();
}

std::int64_t TableRows::insert(const wire::Values& values) {
    return connection_.run(insertRow(schema_, values)).at(0).number("id").value();
}

void TableRows::update(std::int64_t id, const wire::Values& values) {
    // With no values the statement would have nothing after SET, which SQLite rejects.
    if (!values.empty()) connection_.run(updateRow(schema_, id, values));
}

wire::Filter equalTo(const wire::Value& value) {
    return {.kind = wire::Filter::Kind::Equal, .column = value.column, .value = value.text};
}

wire::Filter greaterThan(const wire::Value& value) {
    return {.kind = wire::Filter::Kind::Greater, .column = value.column, .value = value.text};
}

wire::Filter atMost(const wire::Value& value) {
    return {.kind = wire::Filter::Kind::AtMost, .column = value.column, .value = value.text};
}

// With no parts this lets every row through, since an empty All is written as TRUE.
wire::Filter allOf(std::vector<wire::Filter> parts) {
    return {.kind = wire::Filter::Kind::All, .parts = std::move(parts)};
}

} // namespace pebpeb::server
