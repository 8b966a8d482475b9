/*
 * Builds common load requests and runs them for one screen. `RowLoader` sends each load through
 * `ask`, which ties the callback to the owner node, and then passes on either a usable answer or
 * calls `fail`.
 */
#include "services/row_loader.h"

#include "framework/alerts.h"

namespace pebpeb {

wire::Load rowsWithIds(wire::Table table, const std::vector<std::int64_t>& ids) {
    // Ids are taken to be unique, so their number is limit enough: three ids ask for at most three
    // rows.
    return {.table = table,
            .type = wire::LoadType::all,
            .where = wire::whereAny("id", ids),
            .limit = std::ssize(ids),
            .order = wire::descending("id")};
}

wire::Load countOfRows(wire::Table table, wire::WhereText where) {
    return {.table = table, .type = wire::LoadType::count, .where = std::move(where)};
}

wire::Load bestOnBoard(const wire::Board& board, wire::WhereText where, int limit) {
    return {.table = wire::Table::masters,
            .type = wire::LoadType::all,
            .where = std::move(where),
            .limit = limit,
            .order = wire::descending(board.scoreColumn())};
}

void RowLoader::first(wire::Table table, wire::WhereText where,
                      std::function<void(const std::optional<wire::Row>&)> onRow) {
    ask({.table = table, .where = std::move(where)}, [this, onRow = std::move(onRow)](const BackendAnswer& answer) {
        const std::optional<wire::Row> row = answer.row();
        // "No data" is a valid result and reaches `onRow` as an empty row; only an answer that is
        // neither a row nor that fails.
        row || answer.noData() ? onRow(row) : fail();
    });
}

void RowLoader::count(wire::Table table, wire::WhereText where, std::function<void(std::int64_t)> onCount) {
    const wire::Load load = countOfRows(table, std::move(where));
    ask(load, [this, onCount = std::move(onCount)](const BackendAnswer& answer) {
        const std::optional<std::int64_t> count = answer.count();
        // This tests whether there is a count, not its value, so a count of 0 still reaches
        // `onCount`.
        count ? onCount(*count) : fail();
    });
}

void RowLoader::fail() {
    // The flag is never reset, so one loader shows one alert at most. It does not hold back other
    // loads, whose callbacks still run.
    if (failed_) return;
    failed_ = true;
    showNetworkError(game_);
}

void RowLoader::ask(const wire::Load& load, OnAnswer onAnswer) const {
    loadDB(game_, load, owner_.whileAlive(std::move(onAnswer)));
}

} // namespace pebpeb
