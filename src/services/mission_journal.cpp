#include "services/mission_journal.h"

#include "framework/game.h"

#include <algorithm>

namespace pebpeb {
namespace {

constexpr const char* journalFile = "missionJournal";

/// The change is a `missions` row, followed by the columns of the ledger row if there is one.
wire::Row changeOf(const Game& game, const std::optional<LedgerEntry>& entry) {
    const Missions& missions = game.MISSIONS.value();
    wire::Row row;
    row.add("id", std::to_string(game.AID));
    row.add("data", toJson(missions.data));
    row.add("next", std::to_string(missions.next));
    if (entry) {
        row.add("qty", std::to_string(entry->qty));
        row.add("after", std::to_string(entry->after));
    }
    return row;
}

/// The ledger row of a stored change, until the back end has stored it too. A resend bears the same time.
wire::Row ledgerRowOf(const Game& game, const LedgerEntry& entry, UnixTime created) {
    wire::Row row;
    row.add("id", std::to_string(game.AID));
    row.add("qty", std::to_string(entry.qty));
    row.add("after", std::to_string(entry.after));
    row.add("created", std::to_string(created));
    return row;
}

/// A row read back from the file may hold its columns in another order.
bool same(const wire::Row& one, const wire::Row& other) {
    return std::ranges::is_permutation(one.cells(), other.cells());
}

/// The change under way, if any, and then the ledger rows still to be stored, oldest first. A file of one row, the
/// change or a ledger row, is read too.
struct MissionJournal {
    static MissionJournal read(Documents& documents) {
        const std::string text = documents.read(journalFile).value_or("");
        std::optional<wire::Rows> rows = wire::parseRows(text);
        if (!rows) rows = wire::Rows{};
        if (const std::optional<wire::Row> one = wire::parseRow(text)) rows->push_back(*one);
        MissionJournal journal;
        for (wire::Row& row : *rows) {
            if (row.text("created")) {
                journal.rowsToStore.push_back(std::move(row));
            } else {
                journal.change = std::move(row);
            }
        }
        return journal;
    }

    [[nodiscard]] bool write(Documents& documents) const {
        wire::Rows rows;
        if (change) rows.push_back(*change);
        rows.insert(rows.end(), rowsToStore.begin(), rowsToStore.end());
        return documents.write(journalFile, rows.empty() ? "" : wire::formatRows(rows));
    }

    std::optional<wire::Row> change;
    wire::Rows rowsToStore;
};

std::optional<LedgerEntry> entryIn(const wire::Row& note) {
    const auto qty = readNumber(note, "qty");
    const auto after = readNumber(note, "after");
    if (!qty || !after) return std::nullopt;
    return LedgerEntry{*qty < 0 ? LedgerCase::EaseStep : LedgerCase::MissionRewards, *qty, *after};
}

/// Missions are only ever handed out, cleared and eased, so a record tells whether a change has reached it.
bool isBehind(const Missions& missions, const Missions& noted) {
    const auto lacksEaseStep = [&](const auto& open) {
        const auto found = noted.data.find(open.first);
        return found != noted.data.end() && open.second.easeStep < found->second.easeStep;
    };
    return missions.next < noted.next || getSLV(missions) < getSLV(noted) ||
           std::ranges::any_of(missions.data, lacksEaseStep);
}

bool holdsEntry(const Player& player, const LedgerEntry& entry, bool missionsBehind) {
    // A reward is stored before its mission is cleared.
    return player.diamond == entry.after || (entry.reason == LedgerCase::MissionRewards && !missionsBehind);
}

/// What the player gains is stored first, and then what it costs.
void saveRows(Game& game, const std::optional<LedgerEntry>& entry, const Callback& onSaved) {
    const auto saveDiamonds = [&game](const Callback& next) {
        savePlayer(game, {PlayerColumn::diamond}, orNetworkError(game, Accept::Update, next));
    };
    const auto saveColumns = [&game](const std::vector<MissionsColumn>& columns, const Callback& next) {
        saveMissions(game, columns, orNetworkError(game, Accept::InsertOrUpdate, next));
    };
    using enum MissionsColumn;
    if (!entry) {
        saveColumns({data, next}, onSaved);
    } else if (entry->reason == LedgerCase::EaseStep) {
        saveColumns({data}, [=] { saveDiamonds(onSaved); });
    } else {
        saveDiamonds([=] { saveColumns({data, next}, onSaved); });
    }
}

/// Sends the player's ledger rows in their order, each once the one before it is stored, and strikes each out once it
/// is stored. The back end knows a row that comes again only while it is the account's latest.
void sendLedgerRows(Game& game, wire::Rows rows) {
    std::erase_if(rows, [&game](const wire::Row& row) {
        return readNumber(row, "id") != game.AID || !entryIn(row) || !readNumber(row, "created");
    });
    if (rows.empty()) return;
    const LedgerEntry entry = *entryIn(rows.front());
    const UnixTime created = *readNumber(rows.front(), "created");
    writeLedger(game, entry, created, [&game, rows = std::move(rows)](const BackendAnswer& answer) mutable {
        if (!answer.stored()) return;
        MissionJournal now = MissionJournal::read(game.platform.documents);
        const auto isSent = [&rows](const wire::Row& row) { return same(row, rows.front()); };
        if (std::erase_if(now.rowsToStore, isSent) > 0) static_cast<void>(now.write(game.platform.documents));
        rows.erase(rows.begin());
        sendLedgerRows(game, std::move(rows));
    });
}

} // namespace

void saveMissionChange(Game& game, const std::optional<LedgerEntry>& entry, Callback onSaved) {
    MissionJournal journal = MissionJournal::read(game.platform.documents);
    journal.change = changeOf(game, entry);
    // A device that cannot keep the change still gets its saves, only without this protection.
    const bool kept = journal.write(game.platform.documents);
    saveRows(game, entry, [&game, entry, change = *journal.change, kept, onSaved = std::move(onSaved)] {
        MissionJournal now = MissionJournal::read(game.platform.documents);
        // A player who gives up waiting makes the hub send the same saves again, and only the first may end here.
        if (kept && !(now.change && same(*now.change, change))) return onSaved();
        now.change.reset();
        // The ledger row belongs to the change: killed before it is stored, the app sends it at the next start.
        if (entry) now.rowsToStore.push_back(ledgerRowOf(game, *entry, game.TimeMaster));
        static_cast<void>(now.write(game.platform.documents));
        if (!entry) return onSaved();
        // An ease step is reported first and then recorded; rewards are recorded before their celebration.
        if (entry->reason == LedgerCase::EaseStep) {
            onSaved();
            sendLedgerRows(game, std::move(now.rowsToStore));
        } else {
            sendLedgerRows(game, std::move(now.rowsToStore));
            onSaved();
        }
    });
}

void finishMissionChange(Game& game, Callback next) {
    const MissionJournal journal = MissionJournal::read(game.platform.documents);
    const std::optional<Missions> noted = journal.change ? Missions::from(*journal.change) : std::nullopt;
    if (!noted || noted->id != game.AID) {
        sendLedgerRows(game, journal.rowsToStore);
        return next();
    }

    std::optional<LedgerEntry> entry = entryIn(*journal.change);
    const bool behind = isBehind(game.MISSIONS.value(), *noted);
    if (entry && !holdsEntry(game.PLAYERS.value(), *entry, behind)) {
        // The diamonds that paid for an ease step may never have been stored themselves.
        entry = changeDiamonds(game, std::max(entry->qty, -game.PLAYERS->diamond), entry->reason);
    }
    if (behind) game.MISSIONS = noted;
    game.loading.playFunc();
    saveMissionChange(game, entry, std::move(next));
}

} // namespace pebpeb
