#include "services/mission_journal.h"

#include "framework/game.h"
#include "services/journal.h"

#include <algorithm>

namespace pebpeb {
namespace {

constexpr const char* journalFile = "missionJournal";

/// The note is a `missions` row, followed by the columns of the ledger row if there is one.
std::string noteOf(const Game& game, const std::optional<LedgerEntry>& entry) {
    const Missions& missions = game.MISSIONS.value();
    wire::Row row;
    row.add("id", std::to_string(game.AID));
    row.add("data", toJson(missions.data));
    row.add("next", std::to_string(missions.next));
    if (entry) {
        row.add("qty", std::to_string(entry->qty));
        row.add("after", std::to_string(entry->after));
    }
    return wire::formatRow(row);
}

/// Once the rows are stored, the note holds the ledger row that is still to reach the back end, with its time.
std::string ledgerNoteOf(const Game& game, const LedgerEntry& entry, UnixTime created) {
    wire::Row row;
    row.add("id", std::to_string(game.AID));
    row.add("qty", std::to_string(entry.qty));
    row.add("after", std::to_string(entry.after));
    row.add("created", std::to_string(created));
    return wire::formatRow(row);
}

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

/// Strikes the note out once the row is stored. A row whose answer was lost is known by the back end when it comes
/// again.
void sendLedgerRow(Game& game, const JournalNote& note, const LedgerEntry& entry, UnixTime created) {
    writeLedger(game, entry, created, [note](const BackendAnswer& answer) {
        if (!answer.isError) static_cast<void>(note.close());
    });
}

} // namespace

void saveMissionChange(Game& game, const std::optional<LedgerEntry>& entry, Callback onSaved) {
    const JournalNote note = JournalNote::write(game.platform.documents, journalFile, noteOf(game, entry));
    saveRows(game, entry, [&game, entry, note, onSaved = std::move(onSaved)] {
        if (!entry) {
            static_cast<void>(note.close());
            return onSaved();
        }
        // The ledger row belongs to the change: killed before it is stored, the app sends it at the next start.
        const UnixTime created = game.TimeMaster;
        const std::optional<JournalNote> rowToCome = note.pass(ledgerNoteOf(game, *entry, created));
        const auto sendRow = [&] {
            if (rowToCome) sendLedgerRow(game, *rowToCome, *entry, created);
        };
        // An ease step is reported first and then recorded; rewards are recorded before their celebration.
        if (entry->reason == LedgerCase::EaseStep) {
            onSaved();
            sendRow();
        } else {
            sendRow();
            onSaved();
        }
    });
}

void finishMissionChange(Game& game, Callback next) {
    const JournalNote open = JournalNote::read(game.platform.documents, journalFile);
    const std::optional<wire::Row> note = wire::parseRow(open.text());
    if (const std::optional<std::int64_t> created = note ? readNumber(*note, "created") : std::nullopt) {
        const std::optional<LedgerEntry> entry = entryIn(*note);
        if (entry && readNumber(*note, "id") == game.AID) sendLedgerRow(game, open, *entry, *created);
        return next();
    }
    const std::optional<Missions> noted = note ? Missions::from(*note) : std::nullopt;
    if (!noted || noted->id != game.AID) return next();

    std::optional<LedgerEntry> entry = entryIn(*note);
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
