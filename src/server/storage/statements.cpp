/*
 * Writes the SQL for the tables: the script that creates them, and the statements that select,
 * count, insert and update rows. The builder adds a question mark to the text and its value to the
 * list in one step, so the two stay in the same order. Filters over scores that expire get an
 * extra condition on the hour, spelled exactly as in the index that createIndexes makes, because
 * SQLite uses an index on an expression only for a query that repeats it.
 */
#include "server/storage/statements.h"

#include "wire/decimal.h"

#include <fmt/format.h>

#include <algorithm>

namespace pebpeb::server {
namespace {

using wire::Filter;

/// Scores that expire are indexed by the hour in which they were set, and best first within it. The best of a day are
/// then found among the heads of 25 short lists, however many accounts are active and however many lie dormant.
constexpr int secondsPerHour = 3600;

std::string quoted(std::string_view name) {
    return fmt::format("`{}`", name);
}

std::string presetOf(const Column& column) {
    return column.type == ColumnType::Number ? std::string(column.preset) : fmt::format("'{}'", column.preset);
}

/// The condition of the identity's index. SQLite uses that index only for a query that repeats it.
std::string hasIdentity(const TableSchema& table) {
    // The first identity column alone decides: a row that holds its preset there has no identity,
    // and the unique index lets any number of such rows stand side by side.
    const Column& first = table.column(table.identity.front());
    return fmt::format("`{}` != {}", first.name, presetOf(first));
}

std::string hourOf(const Ranking& ranking) {
    return fmt::format("`{}` / {}", ranking.time, secondsPerHour);
}

// Two indexes of one table with the same subject would get the same name, and the script would
// fail, so first columns and ranked scores must all differ.
std::string indexName(const TableSchema& table, std::string_view subject) {
    return fmt::format("`{}_by_{}`", table.name(), subject);
}

std::string createTable(const TableSchema& table) {
    std::string columns = "`id` INTEGER PRIMARY KEY";
    for (const Column& column : table.columns) {
        if (column.name == "id") continue;
        columns += fmt::format(",\n  `{}` {} NOT NULL DEFAULT {}", column.name,
                               column.type == ColumnType::Number ? "INTEGER" : "TEXT", presetOf(column));
    }
    return fmt::format("CREATE TABLE `{}` (\n  {}\n) STRICT;", table.name(), columns);
}

std::string createIndexes(const TableSchema& table) {
    std::string script;
    if (!table.identity.empty()) {
        script += fmt::format("CREATE UNIQUE INDEX {} ON `{}` (`{}`) WHERE {};", indexName(table, "identity"),
                              table.name(), fmt::join(table.identity, "`, `"), hasIdentity(table));
    }
    for (const ColumnNames& columns : table.indexes) {
        script += fmt::format("CREATE INDEX {} ON `{}` (`{}`);", indexName(table, columns.front()), table.name(),
                              fmt::join(columns, "`, `"));
    }
    for (const Ranking& ranking : table.rankings) {
        // For a score s that expires with time t, the index is (t / 3600, s DESC, id, t). The id
        // comes in the order that orderBy gives ties, and the time lets the window be tested
        // without fetching the row.
        script += fmt::format("CREATE INDEX {} ON `{}` ({}`{}` DESC, `id`, `{}`);", indexName(table, ranking.score),
                              table.name(), ranking.expires ? hourOf(ranking) + ", " : "", ranking.score, ranking.time);
    }
    return script;
}

/// The part "time > T" of a filter over scores that expire.
struct Window {
    const Ranking& ranking;
    const Filter& start;
};

// Only a flat All of comparisons counts, and the first match wins. The window refers to the table
// and the filter, so both must outlive it.
std::optional<Window> findWindow(const TableSchema& table, const Filter& filter) {
    if (filter.kind != Filter::Kind::All || !std::ranges::all_of(filter.parts, &Filter::isComparison)) return {};
    for (const Ranking& ranking : table.rankings) {
        for (const Filter& part : filter.parts) {
            if (ranking.expires && part.kind == Filter::Kind::Greater && part.column == ranking.time) {
                return Window{ranking, part};
            }
        }
    }
    return {};
}

/// Whether every row that the filter lets through is known to hold a given value in the column.
bool fixes(const Filter& filter, std::string_view column) {
    // An Any never counts as fixing a column, even if all its parts agree, so a secret stays
    // hidden behind one.
    if (filter.kind != Filter::Kind::All) return filter.kind == Filter::Kind::Equal && filter.column == column;
    return std::ranges::any_of(filter.parts, [&](const Filter& part) { return fixes(part, column); });
}

/// Builds one statement on one table from left to right.
class Builder {
public:
    explicit Builder(const TableSchema& table) : table_(table) {}

    Sql take() { return std::move(sql_); }

    Builder& text(std::string_view text) {
        sql_.text += text;
        return *this;
    }

    Builder& tableName() { return text(quoted(table_.name())); }
    Builder& column(std::string_view name) { return text("`").text(table_.column(name).name).text("`"); }

    Builder& number(std::int64_t number) {
        sql_.values.emplace_back(number);
        return text("?");
    }

    Builder& value(std::string_view columnName, const std::string& content) {
        if (table_.column(columnName).type == ColumnType::Number) return number(wire::parseInteger(content).value());
        sql_.values.emplace_back(content);
        return text("?");
    }

    template <class Items, class Write>
    Builder& list(const Items& items, std::string_view separator, Write write) {
        for (const auto& item : items) {
            if (&item != &items.front()) text(separator);
            write(item);
        }
        return *this;
    }

    Builder& answerColumns(const Filter& filter) {
        return list(table_.columns, ", ", [&](const Column& each) {
            // A secret is given back only to a filter that already names its exact value.
            // Otherwise a constant goes out under the column's name, so each row keeps the same
            // columns.
            if (each.type == ColumnType::Secret && !fixes(filter, each.name)) text("'' AS ");
            column(each.name);
        });
    }

    Builder& fromWhere(const Filter& filter) {
        text(" FROM ").tableName().text(" WHERE ").condition(filter);
        if (const std::optional<Window> window = findWindow(table_, filter)) withinHoursOf(*window);
        if (fixesIdentity(filter)) text(" AND ").text(hasIdentity(table_));
        return *this;
    }

    Builder& orderBy(const wire::Order& order) {
        text(" ORDER BY ").column(order.column).text(order.descending ? " DESC" : " ASC");
        // Ties go the other way by id, so that ascending is the exact reverse of descending and
        // one index serves both. If ids 3 and 7 share a score, descending gives 3, 7 and ascending
        // 7, 3.
        return order.column == "id" ? *this : text(order.descending ? ", `id` ASC" : ", `id` DESC");
    }

    Builder& rowsOf(const Selection& selection) {
        fromWhere(selection.filter).orderBy(selection.order);
        return text(" LIMIT ").number(selection.limit).text(" OFFSET ").number(selection.offset);
    }

private:
    Builder& condition(const Filter& filter) {
        switch (filter.kind) {
        case Filter::Kind::Equal: return comparison(filter, " = ");
        case Filter::Kind::NotEqual: return comparison(filter, " != ");
        case Filter::Kind::Greater: return comparison(filter, " > ");
        case Filter::Kind::AtMost: return comparison(filter, " <= ");
        case Filter::Kind::Any: return chain(filter, " OR ");
        case Filter::Kind::All: break;
        }
        return filter.parts.empty() ? text("TRUE") : chain(filter, " AND ");
    }

    Builder& comparison(const Filter& filter, std::string_view sign) {
        return column(filter.column).text(sign).value(filter.column, filter.value);
    }

    Builder& chain(const Filter& filter, std::string_view joint) {
        // The brackets keep an OR together when fromWhere adds its own conditions with AND.
        return text("(").list(filter.parts, joint, [&](const Filter& part) { condition(part); }).text(")");
    }

    /// Changes no result. It names the hours of the window that hold a score, hopping from one to the next in the
    /// index.
    void withinHoursOf(const Window& window) {
        const std::string hour = hourOf(window.ranking);
        // With a start of 7300 the list begins at hour 2, which is kept because part of it lies
        // after the start; the filter's own comparison still drops the rest. Each step then finds
        // the next greater hour in the index, say 5. After the last hour the inner SELECT gives
        // NULL, which ends the recursion, and a NULL in the list lets no row through.
        text(fmt::format(" AND {} IN (WITH RECURSIVE hours(hour) AS (SELECT ", hour));
        value(window.start.column, window.start.value);
        text(fmt::format(" / {0} UNION ALL SELECT (SELECT {1} FROM `{2}` WHERE {1} > hour ORDER BY {1} LIMIT 1)"
                         " FROM hours WHERE hour IS NOT NULL) SELECT hour FROM hours)",
                         secondsPerHour, hour, table_.name()));
    }

    /// A look-up by identity finds no row that has none. So an empty install id opens no account.
    bool fixesIdentity(const Filter& filter) const {
        // Without the first test, all_of would be true for a table with no identity, and
        // hasIdentity would read the front of an empty list.
        return !table_.identity.empty() &&
               std::ranges::all_of(table_.identity, [&](std::string_view name) { return fixes(filter, name); });
    }

    const TableSchema& table_;
    Sql sql_;
};

} // namespace

std::string creationScript() {
    std::string script;
    for (const TableSchema& table : allTables()) {
        script += createTable(table) + createIndexes(table);
        if (table.access == Access::ReadOnly) script += fmt::format("INSERT INTO `{}` DEFAULT VALUES;", table.name());
    }
    return script;
}

Sql selectRows(const TableSchema& table, const Selection& selection) {
    Builder sql(table);
    sql.text("SELECT ").answerColumns(selection.filter);
    if (!findWindow(table, selection.filter)) return sql.rowsOf(selection).take();

    // The hours' heads are merged in the index alone, and only the winners' rows are fetched.
    sql.text(" FROM ").tableName().text(" WHERE `id` IN (SELECT `id`").rowsOf(selection).text(")");
    // IN keeps no order, so the rows are sorted again. The limit and offset stay inside: an offset
    // of 10 applied again to 5 chosen rows would leave none.
    return sql.orderBy(selection.order).take();
}

Sql countRows(const TableSchema& table, const Filter& filter) {
    return Builder(table).text("SELECT count(*) AS count").fromWhere(filter).take();
}

Sql insertRow(const TableSchema& table, const wire::Values& values) {
    Builder sql(table);
    sql.text("INSERT INTO ").tableName();
    if (values.empty()) return sql.text(" DEFAULT VALUES RETURNING `id`").take();

    sql.text(" (").list(values, ", ", [&](const wire::Value& each) { sql.column(each.column); });
    sql.text(") VALUES (").list(values, ", ", [&](const wire::Value& each) { sql.value(each.column, each.text); });
    return sql.text(") RETURNING `id`").take();
}

Sql updateRow(const TableSchema& table, std::int64_t id, const wire::Values& values) {
    Builder sql(table);
    sql.text("UPDATE ").tableName().text(" SET ").list(values, ", ", [&](const wire::Value& each) {
        sql.column(each.column).text(" = ").value(each.column, each.text);
    });
    // The id is bound last, after the new values, as its question mark comes last. The caller must
    // give at least one value.
    return sql.text(" WHERE `id` = ").number(id).take();
}

} // namespace pebpeb::server
