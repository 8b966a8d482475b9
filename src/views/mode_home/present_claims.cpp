#include "views/mode_home/present_claims.h"

#include "framework/alerts.h"
#include "framework/game.h"
#include "framework/saves.h"
#include "services/hearts.h"
#include "services/journal.h"
#include "services/mission_progress.h"
#include "services/row_loader.h"

#include <algorithm>

namespace pebpeb::mode_home {
namespace {

constexpr const char* journalFile = "presentJournal";

/// Takes away the hearts that the inbox showed. Setting the count to 0 would also take a gift that has come since.
wire::Save takingOf(const Present& present) {
    return {.table = wire::Table::presents,
            .id = present.id,
            .values = {{"qty", -present.qty}, {"modified", present.modified}},
            .autoTime = false};
}

std::int64_t heartsOf(const Player& player) {
    return player.play + player.stock;
}

/// The note is a list of `presents` rows, each with the hearts that the player has once all are taken.
std::string noteOf(const Game& game, const Presents& presents) {
    wire::Rows rows;
    for (const Present& present : presents) {
        wire::Row& row = rows.emplace_back();
        row.add("id", std::to_string(present.id.value()));
        row.add("mid", std::to_string(game.AID));
        row.add("eid", std::to_string(present.eid));
        row.add("qty", std::to_string(present.qty));
        row.add("modified", std::to_string(present.modified));
        row.add("after", std::to_string(heartsOf(game.PLAYERS.value())));
    }
    return wire::formatRows(rows);
}

/// Presents whose hearts the player has in memory, on their way to the back end.
struct Claim {
    JournalNote note;
    std::int64_t hearts = 0;
    /// The rows that are still to be emptied.
    Presents presents;
    Callback onClaimed;
};

void closeClaim(Game& game, const Claim& claim) {
    claim.onClaimed();
    if (claim.note.close()) addMissionProgress(game, MissionType::receiveHearts, claim.hearts);
}

void emptyPresents(Game& game, const Claim& claim) {
    if (claim.presents.empty()) return closeClaim(game, claim);
    struct Progress {
        Claim claim;
        std::size_t answersDue = 0;
        bool failed = false;
    };
    const auto progress = std::make_shared<Progress>(Progress{claim, claim.presents.size()});
    const auto onAnswer = [&game, progress](const BackendAnswer& answer) {
        progress->failed |= !answer.updated();
        if (--progress->answersDue > 0) return;
        progress->failed ? showNetworkError(game) : closeClaim(game, progress->claim);
    };
    for (const Present& present : claim.presents) saveDB(game, takingOf(present), onAnswer);
}

/// The hearts are stored first, so that no failure loses any.
void saveClaim(Game& game, const Claim& claim) {
    savePlayer(game, {PlayerColumn::play, PlayerColumn::stock},
               orNetworkError(game, Accept::Update, [&game, claim] { emptyPresents(game, claim); }));
}

/// Leaves out the rows that were emptied before the cut, and any that an operator has removed since.
void resumeClaim(Game& game, Claim claim, const BackendAnswer& answer) {
    const std::optional<Presents> stored = answer.records<Present>();
    if (!stored) return showNetworkError(game);
    std::erase_if(claim.presents, [&](const Present& noted) {
        const auto row = std::ranges::find(*stored, noted.id, &Present::id);
        return row == stored->end() || row->qty < noted.qty;
    });
    saveClaim(game, claim);
}

} // namespace

std::int64_t heartsIn(const Presents& presents) {
    std::int64_t hearts = 0;
    for (const Present& present : presents) hearts += present.qty;
    return hearts;
}

Presents pickPresents(const Presents& presents, std::int64_t stock) {
    Presents picked;
    for (const Present& present : presents) {
        if (stock >= fullStock) break;
        picked.push_back(present);
        stock += present.qty;
    }
    return picked;
}

void claimPresents(Game& game, const Presents& presents, Callback onClaimed) {
    shareOutHearts(game.PLAYERS.value(), heartsIn(presents));
    const JournalNote note = JournalNote::write(game.platform.documents, journalFile, noteOf(game, presents));
    saveClaim(game, {note, heartsIn(presents), presents, std::move(onClaimed)});
}

void finishOpenClaim(Game& game, Callback next) {
    const JournalNote note = JournalNote::read(game.platform.documents, journalFile);
    const wire::Rows rows = wire::parseRows(note.text()).value_or(wire::Rows{});
    Claim claim{.note = note, .onClaimed = std::move(next)};
    std::vector<std::int64_t> ids;
    for (const wire::Row& row : rows) {
        const std::optional<Present> present = Present::from(row);
        if (!present || present->mid != game.AID) continue;
        claim.presents.push_back(*present);
        ids.push_back(present->id.value());
    }
    if (ids.empty()) return claim.onClaimed();

    claim.hearts = heartsIn(claim.presents);
    Player& player = game.PLAYERS.value();
    if (heartsOf(player) < readNumber(rows.front(), "after")) shareOutHearts(player, claim.hearts);
    game.loading.playFunc();
    loadDB(game, rowsWithIds(wire::Table::presents, ids),
           [&game, claim](const BackendAnswer& answer) { resumeClaim(game, claim, answer); });
}

} // namespace pebpeb::mode_home
