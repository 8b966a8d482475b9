/*
 * Carries the play view from its opening to the results. `init` builds the round under a cover,
 * and the first `play` starts a chain of callbacks: account, loadout, countdown, start, results. A
 * failed step shows an error and goes no further, so the cover stays and the round is not started.
 */
#include "views/mode_game/mode_game.h"

#include "framework/alerts.h"
#include "framework/display.h"
#include "framework/key_files.h"
#include "framework/saves.h"
#include "services/adverts.h"
#include "services/start_items.h"
#include "views/mode_game/countdown.h"
#include "views/mode_game/preload.h"
#include "views/mode_game/results/results.h"
#include "views/mode_game/round.h"

#include <utility>

namespace pebpeb {

using namespace mode_game;

ModeGame::ModeGame(Game& owner, Node group) : View(owner, group) {}

// Defined here because the header only declares `Round`, and `unique_ptr` needs the whole type to
// destroy it.
ModeGame::~ModeGame() = default;

void ModeGame::init(const Post& post) {
    game.bgm.stop(1);
    game.loading.stopFunc();
    installId(game.platform); // makes one if there is none
    rank_ = post.rank.value_or(1);
    // Without the player's records the round will not start.
    const Missions missions = game.MISSIONS.value_or(Missions{});
    // Read before the round can move any mission, since this level later decides which result
    // screen appears.
    slv_ = getSLV(missions);
    round_ = std::make_unique<Round>(game, layers_, rank_, missions.data);
    cover_ = addCover(layers_.frontGroup, 200);
    preloadRound(game.platform, game.LangMaster);
}

void ModeGame::play() {
    // The load begins on the first call only, while the round's own `play` runs on every call,
    // even before the start.
    if (!std::exchange(loadStarted_, true)) startLoad();
    round_->play();
}

void ModeGame::touch(const Touch& event) {
    if (event.phase == Phase::Ended) round_->liftFinger();
}

void ModeGame::onShake(const AccelerometerEvent& event) {
    if (event.isShake) round_->shake();
}

void ModeGame::onSystem(SystemEvent event) {
    if (event == SystemEvent::Resume) game.platform.system.hideStatusBar();
    endOnExit(event);
}

void ModeGame::startLoad() {
    removeAds(game);
    game.loading.playFunc();
    if (game.AID != 0) return takeLoadout();
    loadInstalledAccount(game, whileOpen([this](const BackendAnswer& answer) { takeAccount(answer); }));
}

void ModeGame::takeAccount(const BackendAnswer& answer) {
    if (const std::optional<Account> account = answer.record<Account>()) {
        game.MASTERS = account;
        game.AID = account->id;
    } else if (!answer.noData()) {
        // An answer without data is accepted and the round goes on with no account. Any other
        // failure ends the chain here.
        return showNetworkError(game);
    }
    takeLoadout();
}

void ModeGame::takeLoadout() {
    // Everything below, and the equipping of the round, dereferences these records.
    if (!game.CUSTOMS || !game.PLAYERS || !game.MISSIONS) return showNetworkError(game);
    game.loading.stopFunc();

    const StartItems items = takeStartItems(*game.CUSTOMS, game.PLAYERS->diamond);
    if (items.paid) {
        // The diamonds and the item set are saved only if something was paid. The answers are
        // ignored, so a failed save does not hold up the round.
        savePlayer(game, {PlayerColumn::diamond}, ignoreAnswer);
        saveCustoms(game, {CustomsColumn::itemset}, ignoreAnswer);
    }
    // Slot by slot, the equipment and then the start item. The items come in the order of their slots.
    for (std::size_t slot = 0, item = 0; slot < game.CUSTOMS->equipset.size(); ++slot) {
        round_->equip(*game.CUSTOMS, slot);
        // With items for slots 0 and 2, slot 0 drops the first, slot 1 none and slot 2 the second.
        // `item` moves on only at a match, so an item out of order would block those after it.
        if (item < items.slots.size() && items.slots[item] == slot) round_->dropIn(items.things[item++]);
    }
    round_->firstFill();
    countDown(game.sound, layers_.frontGroup, [this] { startRound(); });
}

void ModeGame::startRound() {
    del(cover_);
    round_->start([this] { showResults(); });
}

void ModeGame::showResults() {
    const MissionCounts& counts = round_->missions();
    // The round is stopped when the result window gives way to the top eight. The simple result
    // screen never makes this call.
    submitScore(game, layers_.textGroup, {rank_, slv_, round_->score(), counts.missionData(), counts.missionSave()},
                [this] { round_->stop(); });
}

} // namespace pebpeb
