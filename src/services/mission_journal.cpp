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

} // namespace

void saveMissionChange(Game& game, const std::optional<LedgerEntry>& entry, Callback onSaved) {
    const JournalNote note = JournalNote::write(game.platform.documents, journalFile, noteOf(game, entry));
    saveRows(game, entry, [&game, entry, note, onSaved = std::move(onSaved)] {
        if (note.close() && entry) writeLedger(game, *entry);
        onSaved();
    });
}

void finishMissionChange(Game& game, Callback next) {
    const std::optional<wire::Row> note =
        wire::parseRow(JournalNote::read(game.platform.documents, journalFile).text());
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
