/*
 * Sends changed columns of the player's rows, and entries of the diamond ledger, to the back end.
 * Callers first change the record in `Game`, then name the columns to save; the values are copied
 * at that moment. Sends for one table go out one by one, each waiting in `rowSaves` for the answer
 * to the one before, while different tables do not wait for each other. `saveBalance` joins both
 * kinds: the ledger entry follows only when the new balance was accepted.
 */
#include "framework/saves.h"

#include "framework/alerts.h"
#include "framework/game.h"

namespace pebpeb {
namespace {

wire::Value valueOf(const Player& player, PlayerColumn column) {
    switch (column) {
    case PlayerColumn::play: return {"play", player.play};
    case PlayerColumn::stock: return {"stock", player.stock};
    case PlayerColumn::timebase: return {"timebase", player.timebase};
    case PlayerColumn::diamond: return {"diamond", player.diamond};
    case PlayerColumn::login: return {"login", player.login};
    case PlayerColumn::logincount: return {"logincount", player.logincount};
    case PlayerColumn::device: return {"device", player.device};
    case PlayerColumn::ui: return {"ui", player.ui};
    case PlayerColumn::country: return {"country", player.country};
    // The last column is handled after the switch, so that every path returns a value.
    case PlayerColumn::ver: break;
    }
    return {"ver", player.ver};
}

wire::Value valueOf(const Customs& customs, CustomsColumn column) {
    switch (column) {
    case CustomsColumn::equiplv: return {"equiplv", customs.equiplv};
    // Maps and slots travel as JSON text within a single column.
    case CustomsColumn::equip: return {"equip", toJson(customs.equip)};
    case CustomsColumn::equipset: return {"equipset", toJson(customs.equipset)};
    case CustomsColumn::itemlv: return {"itemlv", customs.itemlv};
    case CustomsColumn::item: return {"item", toJson(customs.item)};
    case CustomsColumn::itemset: break;
    }
    return {"itemset", toJson(customs.itemset)};
}

wire::Value valueOf(const Missions& missions, MissionsColumn column) {
    if (column == MissionsColumn::data) return {"data", toJson(missions.data)};
    return {"next", missions.next};
}

void sendInTurn(Game& game, const wire::Save& save, OnAnswer onAnswer) {
    // The reference stays valid while the answer is awaited, because a map does not move its
    // elements when other tables are added.
    std::vector<Callback>& queue = game.rowSaves[save.table];
    const OnAnswer passOn = [&queue, onAnswer = std::move(onAnswer)](const BackendAnswer& answer) {
        queue.erase(queue.begin());
        // The next send starts before the handler below runs. A save made by that handler then
        // finds the queue occupied and waits; if the order were reversed, it could start itself on
        // an empty queue and be sent again here.
        if (!queue.empty()) queue.front()();
        if (onAnswer) onAnswer(answer);
    };
    queue.emplace_back([&game, save, passOn] { saveDB(game, save, passOn); });
    // A size of 1 means that nothing else is under way for this table. Otherwise the answer to an
    // earlier send starts this one.
    if (queue.size() == 1) queue.front()();
}

template <class Record, class Column>
void saveOwnRow(Game& game, wire::Table table, const Record& record, const std::vector<Column>& columns,
                OnAnswer onAnswer) {
    // The row is addressed by the game's `AID`, not by the id within the record.
    wire::Save save{.table = table, .id = game.AID, .autoTime = table == wire::Table::players};
    for (const Column column : columns) save.values.push_back(valueOf(record, column));
    sendInTurn(game, save, std::move(onAnswer));
}

bool accepts(Accept accept, const BackendAnswer& answer) {
    // The loosest choice: it asks only that there was no error, not that a row was changed.
    if (accept == Accept::AnyAnswer) return !answer.isError;
    return accept == Accept::InsertOrUpdate ? answer.stored() : answer.updated();
}

} // namespace

void savePlayer(Game& game, const std::vector<PlayerColumn>& columns, OnAnswer onAnswer) {
    // `value()` throws if no player record is present, so load it or call `PLAYERS_DEF` first.
    saveOwnRow(game, wire::Table::players, game.PLAYERS.value(), columns, std::move(onAnswer));
}

void saveCustoms(Game& game, const std::vector<CustomsColumn>& columns, OnAnswer onAnswer) {
    saveOwnRow(game, wire::Table::customs, game.CUSTOMS.value(), columns, std::move(onAnswer));
}

void saveMissions(Game& game, const std::vector<MissionsColumn>& columns, OnAnswer onAnswer) {
    saveOwnRow(game, wire::Table::missions, game.MISSIONS.value(), columns, std::move(onAnswer));
}

OnAnswer orNetworkError(Game& game, Accept accept, Callback onSaved) {
    return [&game, accept, onSaved = std::move(onSaved)](const BackendAnswer& answer) {
        if (!accepts(accept, answer)) {
            showNetworkError(game);
        } else if (onSaved) {
            onSaved();
        }
    };
}

LedgerEntry changeDiamonds(Game& game, std::int64_t qty, LedgerCase reason) {
    // Changes the balance in memory only; saving is up to the caller. With 50 diamonds and a `qty`
    // of -20, the balance and `after` are both 30.
    return {reason, qty, game.PLAYERS.value().diamond += qty};
}

void writeLedger(Game& game, const LedgerEntry& entry) {
    writeLedger(game, entry, game.TimeMaster, ignoreAnswer);
}

void writeLedger(Game& game, const LedgerEntry& entry, UnixTime created, OnAnswer onAnswer) {
    const wire::Values values{{"mid", game.AID},
                              {"qty", entry.qty},
                              {"after", entry.after},
                              {"case", static_cast<std::int64_t>(entry.reason)},
                              {"created", created}};
    // The back end knows a resend only while it equals the account's latest row.
    sendInTurn(game, {.table = wire::Table::red, .values = values, .autoTime = false}, std::move(onAnswer));
}

void saveBalance(Game& game, const LedgerEntry& entry, Callback onSaved, std::vector<PlayerColumn> others,
                 Accept accept, Callback afterLedger) {
    // The balance is added here, so `others` need not name it. Its value is read in this call,
    // which is why `changeDiamonds` has to come before.
    others.insert(others.begin(), PlayerColumn::diamond);
    savePlayer(game, others,
               orNetworkError(game, accept,
                              [&game, entry, onSaved = std::move(onSaved), afterLedger = std::move(afterLedger)] {
                                  // Runs ahead of the ledger write, so any entry that `onSaved`
                                  // writes itself is queued before this one.
                                  if (onSaved) onSaved();
                                  writeLedger(game, entry);
                                  // Called once the entry has been queued, without waiting for the
                                  // back end's answer to it.
                                  if (afterLedger) afterLedger();
                              }));
}

} // namespace pebpeb
