#pragma once

#include "engine/node.h"
#include "framework/backend.h"

namespace pebpeb {

/// The load of the rows that have one of these ids, the highest first.
wire::Load rowsWithIds(wire::Table table, const std::vector<std::int64_t>& ids);

/// The load that counts the rows which match.
wire::Load countOfRows(wire::Table table, wire::WhereText where);

/// The load of the best accounts on a board, among those that match.
wire::Load bestOnBoard(const wire::Board& board, wire::WhereText where, int limit);

/// Loads rows for one screen. An answer that comes once the screen has gone is dropped, so the callbacks may capture
/// `this`. A load that fails ends in the network-error alert, which is shown once however many fail.
class RowLoader {
public:
    /// This object must live as long as `owner`.
    RowLoader(Game& game, Node owner) : game_(game), owner_(owner) {}
    RowLoader(const RowLoader&) = delete;
    RowLoader& operator=(const RowLoader&) = delete;

    /// Rows that make no record are left out.
    template <class Record>
    void all(const wire::Load& load, std::function<void(std::vector<Record>)> onRecords) {
        ask(load, [this, onRecords = std::move(onRecords)](const BackendAnswer& answer) {
            auto records = answer.records<Record>();
            records ? onRecords(std::move(*records)) : fail();
        });
    }

    /// `onRow` gets nothing when no row matches.
    void first(wire::Table table, wire::WhereText where, std::function<void(const std::optional<wire::Row>&)> onRow);
    void count(wire::Table table, wire::WhereText where, std::function<void(std::int64_t)> onCount);

    void fail();

private:
    void ask(const wire::Load& load, OnAnswer onAnswer) const;

    Game& game_;
    const Node owner_;
    bool failed_ = false;
};

} // namespace pebpeb
