#include "server/saving.h"

#include "server/errors.h"
#include "wire/bad_request.h"
#include "wire/decimal.h"

#include <fmt/core.h>

#include <algorithm>

namespace pebpeb::server {
namespace {

using wire::BadRequest;
using wire::Row;
using wire::Table;
using wire::Value;
using wire::Values;

/// The `eid` of a present from the operators.
constexpr std::int64_t theOperators = 0;

/// A friend is asked for by an id of 1 to 10 digits.
constexpr std::int64_t mostAccountId = 9'999'999'999;

std::optional<std::string> sentText(const Values& values, std::string_view column) {
    const auto found = std::ranges::find(values, column, &Value::column);
    return found == values.end() ? std::nullopt : std::optional(found->text);
}

std::optional<std::int64_t> sentNumber(const Values& values, std::string_view column) {
    return wire::parseInteger(sentText(values, column).value_or(""));
}

/// The tables that hold one row for each account, under the account's id.
bool isAccountsOwn(Table table) {
    return table == Table::players || table == Table::customs || table == Table::missions;
}

/// The columns that name accounts, in a row that is between two of them.
std::vector<std::string_view> accountsNamedIn(Table table) {
    if (table == Table::presents) return {"mid", "eid"};
    if (table == Table::coops) return {"ida", "idb"};
    return {};
}

void set(Values& values, Value value) {
    std::erase_if(values, [&](const Value& old) { return old.column == value.column; });
    values.push_back(std::move(value));
}

/// A receiver who takes the hearts that a load showed sends minus their number, with the `modified` that it showed.
/// Gives how many are left then, or nothing for any other save.
std::optional<std::int64_t> leftAfterTaking(const Row& stored, const Values& values) {
    const std::optional<std::int64_t> change = sentNumber(values, "qty");
    const std::optional<std::int64_t> seenAt = sentNumber(values, "modified");
    if (values.size() != 2 || !change || *change >= 0 || !seenAt || seenAt > stored.number("modified")) {
        return std::nullopt;
    }
    // A gift that came later stays, however often the taking is resent.
    const std::int64_t waiting = std::max<std::int64_t>(stored.number("qty").value(), 0);
    const std::int64_t unseen = seenAt < stored.number("modified") ? 1 : 0;
    return std::max(waiting + *change, std::min(waiting, unseen));
}

/// One save on its way into its table.
class Saving {
public:
    Saving(TableRows& table, const wire::Save& save, std::int64_t now)
        : table_(table), schema_(table.schema()), save_(save), now_(now) {}

    std::string_view run() {
        if (const std::optional<Row> stored = rowWithKey()) {
            change(*stored);
            return wire::updated;
        }
        if (save_.id) {
            expectOwnRow();
            add();
        } else if (isAccountsOwn(save_.table)) {
            // Else rows chosen by anybody would wait for the next account, and be the first that it finds.
            throw NotFound(
                fmt::format("rows of {} are made only for an account, by a save keyed by its id", schema_.name()));
        } else if (const std::optional<Row> twin = rowSentBefore()) {
            // A giver does not learn the id of a new row, so the next gift comes as a new row again.
            if (save_.table == Table::presents) change(*twin);
        } else {
            add();
        }
        return wire::inserted;
    }

private:
    std::optional<Row> rowWithKey() const { return save_.id ? table_.first(equalTo({"id", *save_.id})) : std::nullopt; }

    /// Only the rows that every account has are made with an id of the sender's choosing, which is the account's.
    void expectOwnRow() const {
        if (!isAccountsOwn(save_.table)) {
            throw NotFound(
                fmt::format("{} has no row {}, and only the back end numbers new rows", schema_.name(), *save_.id));
        }
        expectAccount(*save_.id);
    }

    void expectAccount(std::int64_t id) const {
        if (!table_.other(Table::masters).first(equalTo({"id", id}))) {
            throw NotFound(fmt::format("there is no account {}", id));
        }
    }

    /// Resends are told from new rows by their identity, so a row must keep one. The accounts that it names exist.
    void checkRow(const Values& row) const {
        for (const std::string_view name : schema_.identity) {
            const Column& column = schema_.column(name);
            const std::string text = sentText(row, column.name).value_or(std::string(column.preset));
            const bool isPreset = column.type == ColumnType::Number
                                      ? wire::parseInteger(text) == wire::parseInteger(column.preset)
                                      : text == column.preset;
            if (isPreset) throw BadRequest(fmt::format("a row of {} needs its {}", schema_.name(), column.name));
        }
        if (save_.table == Table::coops) {
            if (sentNumber(row, "ida") > sentNumber(row, "idb")) {
                throw BadRequest("a pair is kept once, with the smaller id in ida");
            }
            if (sentNumber(row, "ida") == sentNumber(row, "idb")) {
                throw BadRequest("a pair is of two different accounts");
            }
        }
        for (const std::string_view column : accountsNamedIn(save_.table)) {
            expectAccount(sentNumber(row, column).value());
        }
    }

    bool changesIdentity(const Values& values) const {
        return std::ranges::any_of(
            values, [&](const Value& value) { return std::ranges::count(schema_.identity, value.column) > 0; });
    }

    /// The row as it would be after the change.
    static Values changed(const Row& stored, const Values& values) {
        Values row;
        for (const Row::Cell& cell : stored.cells()) row.emplace_back(cell.column, cell.text);
        for (const Value& value : values) set(row, value);
        return row;
    }

    std::optional<Row> rowSentBefore() const {
        if (save_.table == Table::red) return latestEntryIfSame();
        if (schema_.identity.empty()) return std::nullopt;

        std::vector<wire::Filter> identity;
        for (const std::string_view name : schema_.identity) identity.push_back(holdsNewValue(schema_.column(name)));
        return table_.first(allOf(std::move(identity)));
    }

    std::optional<Row> latestEntryIfSame() const {
        const std::optional<Row> latest = table_.first(holdsNewValue(schema_.column("mid")), wire::descending("id"));
        if (!latest) return std::nullopt;

        std::vector<wire::Filter> same{equalTo({"id", latest->number("id").value()})};
        for (const Column& column : schema_.columns) {
            if (column.name != "id") same.push_back(holdsNewValue(column));
        }
        return table_.first(allOf(std::move(same)));
    }

    /// The rows that hold in the column what the new row would.
    wire::Filter holdsNewValue(const Column& column) const {
        const std::string text = sentText(newRow(), column.name).value_or(std::string(column.preset));
        return equalTo({std::string(column.name), text});
    }

    Values newRow() const {
        Values values = save_.values;
        if (save_.id) values.emplace_back("id", *save_.id);
        for (const Column& column : schema_.columns) {
            if (column.origin == Origin::Clock && !sentText(values, column.name)) {
                values.emplace_back(std::string(column.name), now_);
            }
        }
        stamp(values, "created");
        stamp(values, "modified");
        return values;
    }

    void add() {
        if (save_.table == Table::presents)
            refuseOperatorsPresent(sentNumber(save_.values, "eid").value_or(theOperators));
        const Values row = newRow();
        checkRow(row);
        const std::int64_t id = table_.insert(row);
        // Past this, SQLite would hand out ids at random, and no friend could be asked for.
        if (save_.table == Table::masters && id > mostAccountId) {
            throw StorageError(fmt::format("no account id of up to {} is left", mostAccountId));
        }
    }

    void change(const Row& stored) {
        Values values = save_.values;
        if (save_.table == Table::presents && !settlePresent(stored, values)) return;
        if (changesIdentity(values)) checkRow(changed(stored, values));
        // The install id is the only key to an account: whoever could write it could take the account or lock it.
        if (save_.table == Table::masters && sentText(values, "oudid")) {
            throw Forbidden("oudid is written once, when the account is made, and never changed");
        }
        stamp(values, "modified");
        table_.update(stored.number("id").value(), values);
    }

    /// The giver's count goes stale when the receiver takes the hearts, so a gift is known by its time alone and adds
    /// one to what is stored. False for a gift that has been counted before.
    static bool settlePresent(const Row& stored, Values& values) {
        const bool taking = values.size() == 1 && sentNumber(values, "qty") == 0;
        if (taking) return true;
        if (const std::optional<std::int64_t> left = leftAfterTaking(stored, values)) {
            values = {{"qty", *left}};
            return true;
        }
        refuseOperatorsPresent(stored.number("eid"));
        refuseOperatorsPresent(sentNumber(values, "eid"));

        const std::optional<std::int64_t> givenAt = sentNumber(values, "modified");
        if (!givenAt) return true;
        if (givenAt <= stored.number("modified")) return false;

        const std::int64_t waiting = stored.number("qty").value();
        set(values, {"qty", waiting < mostHearts ? waiting + 1 : waiting});
        return true;
    }

    static void refuseOperatorsPresent(std::optional<std::int64_t> giver) {
        if (giver == theOperators) throw Forbidden("a present from the operators can only be taken");
    }

    void stamp(Values& values, const std::string& column) const {
        if (save_.autoTime && schema_.has(column)) set(values, {column, now_});
    }

    TableRows& table_;
    const TableSchema& schema_;
    const wire::Save& save_;
    const std::int64_t now_;
};

} // namespace

std::string_view carryOut(TableRows& table, const wire::Save& save, std::int64_t now) {
    return Saving(table, save, now).run();
}

} // namespace pebpeb::server
