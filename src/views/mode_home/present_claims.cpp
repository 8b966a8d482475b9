#include "views/mode_home/present_claims.h"

#include "framework/alerts.h"
#include "framework/game.h"
#include "framework/saves.h"
#include "services/hearts.h"
#include "services/mission_progress.h"

namespace pebpeb::mode_home {
namespace {

/// Takes away the hearts that the inbox showed. Setting the count to 0 would also take a gift that has come since.
wire::Save takingOf(const Present& present) {
    return {.table = wire::Table::presents,
            .id = present.id,
            .values = {{"qty", -present.qty}, {"modified", present.modified}},
            .autoTime = false};
}

void closePresents(Game& game, const Presents& presents, const Callback& onClaimed) {
    struct Progress {
        std::size_t answersDue = 0;
        bool failed = false;
    };
    const auto progress = std::make_shared<Progress>(Progress{presents.size()});
    const auto onAnswer = [&game, progress, hearts = heartsIn(presents), onClaimed](const BackendAnswer& answer) {
        progress->failed |= answer.isError;
        if (--progress->answersDue > 0) return;
        if (progress->failed) return showNetworkError(game);
        onClaimed();
        addMissionProgress(game, MissionType::receiveHearts, hearts);
    };
    for (const Present& present : presents) saveDB(game, takingOf(present), onAnswer);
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
    const auto onSaved = [&game, presents, onClaimed = std::move(onClaimed)] {
        closePresents(game, presents, onClaimed);
    };
    savePlayer(game, {PlayerColumn::play, PlayerColumn::stock}, orNetworkError(game, Accept::Update, onSaved));
}

} // namespace pebpeb::mode_home
