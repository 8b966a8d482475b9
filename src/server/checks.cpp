/*
 * Judges a request by its own words and the schema of its table, without reading the database.
 * `checked` parses a load's filter, puts its comparisons, order, limit and offset through the
 * helpers and hands back the selection to run, while the two `check` overloads let a save or a
 * ranking request pass in silence or throw. The helpers keep no state, and the first rule broken
 * ends the check, so the order of the calls decides which error the client hears of.
 */
#include "server/checks.h"

#include "server/errors.h"
#include "wire/decimal.h"
#include "wire/utf8.h"

#include <fmt/core.h>

#include <algorithm>

namespace pebpeb::server {
namespace {

using wire::BadRequest;
using wire::Filter;

constexpr int longestName = 10;

// Filters use this without checkRange: a number outside the column's range can still be compared
// with, it just cannot be stored.
void checkNumber(const Column& column, std::string_view text) {
    if (!wire::parseInteger(text)) {
        throw BadRequest(fmt::format("{} takes a whole number of 64 bits, not", column.name), text);
    }
}

void checkRange(const Column& column, std::string_view text) {
    checkNumber(column, text);
    // The parsed number may be dereferenced because checkNumber has already thrown for a text that
    // is none. Both bounds belong to the range.
    const std::int64_t number = *wire::parseInteger(text);
    if (number < column.least || number > column.most) {
        throw BadRequest(
            fmt::format("{} takes a whole number from {} to {}, not", column.name, column.least, column.most), text);
    }
}

void checkName(std::string_view name) {
    if (!wire::isValidUtf8(name)) throw BadRequest("the name is not UTF-8");
    // Length is counted in characters, after the bytes have proved to be valid UTF-8, so ten
    // letters of three bytes each still pass.
    if (name.empty() || wire::utf8len(name) > longestName) {
        throw BadRequest(fmt::format("a name has 1 to {} characters", longestName));
    }
}

void checkContent(const Column& column, std::string_view text) {
    if (column.name == "id") throw BadRequest("the id is the key of a save, not one of its values");
    // The size in bytes is tested before the text is parsed, so that the checks below handle at
    // most 16,384 bytes.
    if (text.size() > longestValue) {
        throw TooLarge(fmt::format("{} takes at most {} bytes, not {}", column.name, longestValue, text.size()));
    }
    if (column.type == ColumnType::Number) checkRange(column, text);
    if (column.type == ColumnType::Name) checkName(text);
    // Such a text would be answered with its bad bytes replaced, so not as it was sent.
    if (column.type != ColumnType::Number && !wire::isValidUtf8(text)) {
        throw BadRequest(fmt::format("{} is not UTF-8", column.name));
    }
    if (column.type == ColumnType::Json && !wire::isJson(text)) {
        throw BadRequest(fmt::format("{} takes JSON, not", column.name), text);
    }
}

/// Any other use of a secret would let a caller work it out, one comparison at a time.
void refuseSecret(const Column& column) {
    if (column.type == ColumnType::Secret) {
        throw Forbidden(fmt::format("{} can only be looked up, alone and by its exact value", column.name));
    }
}

// Walks the tree of the filter from its leaves up. Only the call for the root passes true for
// `isWholeFilter`, so a secret gets through when the whole filter is one Equal comparison, and is
// refused as soon as it is a part of a larger one.
void checkComparisons(const TableSchema& table, const Filter& filter, bool isWholeFilter) {
    for (const Filter& part : filter.parts) checkComparisons(table, part, false);
    if (!filter.isComparison()) return;

    const Column& column = table.column(filter.column);
    if (column.type == ColumnType::Number) checkNumber(column, filter.value);
    if (!isWholeFilter || filter.kind != Filter::Kind::Equal) refuseSecret(column);
}

// Both ends are allowed: 0 and 1000 pass, -1 and 1001 do not.
void checkLimit(std::int64_t limit) {
    if (limit < 0 || limit > mostRows) throw BadRequest(fmt::format("the limit is not within 0 to {}", mostRows));
}

/// The game lists rows by id either way, a ranking best first and presents newest first. Any other order could make
/// SQLite sort every row that the filter lets through.
void checkOrder(const TableSchema& table, const wire::Order& order) {
    if (order.column == "id") return;
    // A column counts as ranked when one of the table's rankings has it as its score. So presents
    // by "modified" descending passes, and the same column ascending is refused.
    const bool ranked = std::ranges::count(table.rankings, order.column, &Ranking::score) > 0;
    const bool newest = table.table == wire::Table::presents && order.column == "modified";
    if (!order.descending || !(ranked || newest)) {
        throw BadRequest(fmt::format("{} is listed by id, or best or newest first, not by", table.name()),
                         order.column + (order.descending ? " DESC" : " ASC"));
    }
}

} // namespace

Selection checked(const wire::Load& load) {
    const TableSchema& table = schemaOf(load.table);
    if (table.access == Access::AppendOnly) throw Forbidden(fmt::format("only the operators read {}", table.name()));

    Filter filter = wire::parseFilter(load.where);
    checkComparisons(table, filter, true);
    // Sorting by a secret would give away how its values compare, so it is refused like a
    // comparison.
    refuseSecret(table.column(load.order.column));
    checkOrder(table, load.order);
    checkLimit(load.limit);
    if (load.offset < 0 || load.offset > mostOffset) {
        throw BadRequest(fmt::format("the offset is not within 0 to {}", mostOffset));
    }
    // A load of type `first` gets one row whatever limit it names, though that limit had to pass
    // the check as well.
    return {std::move(filter), load.order, load.type == wire::LoadType::first ? 1 : load.limit, load.offset,
            longestAnswer};
}

void check(const wire::Save& save) {
    const TableSchema& table = schemaOf(save.table);
    if (table.access == Access::ReadOnly) throw Forbidden(fmt::format("only the operators write {}", table.name()));
    // A save without an id skips this and the next test, which is how rows are added to an
    // append-only table.
    if (save.id && *save.id <= 0) throw BadRequest("an id is a positive number");
    // Each row records something that happened, which a later save must not rewrite.
    if (save.id && table.access == Access::AppendOnly) {
        throw Forbidden(fmt::format("rows of {} are only added, never changed", table.name()));
    }
    for (const wire::Value& value : save.values) checkContent(table.column(value.column), value.text);
}

void check(const wire::Rankfb& rankfb) {
    const TableSchema& table = schemaOf(rankfb.table);
    // The key has to be the score of a ranking that the schema lists for this table; being one of
    // its columns is not enough.
    const auto ranking = std::ranges::find(table.rankings, rankfb.key, &Ranking::score);
    if (ranking == table.rankings.end()) throw BadRequest("there is no ranking by", rankfb.key);
    if (table.column(rankfb.timefield).type != ColumnType::Number) throw BadRequest("not a time", rankfb.timefield);
    if (rankfb.order != wire::descending(rankfb.key)) throw BadRequest("a ranking is ordered best first");
    checkLimit(rankfb.limit);
}

} // namespace pebpeb::server
