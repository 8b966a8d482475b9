/*
 * Puts a consent question before a purchase. `iapFirstCheck` turns one device case away, goes
 * straight on when a stored key allows it, and otherwise asks two questions in turn before
 * `onAllowed` runs. The loading indicator is started for the questions, and each answer that ends
 * them stops it.
 */
#include "services/purchase_consent.h"

#include "framework/alerts.h"
#include "framework/game.h"
#include "framework/key_files.h"

namespace pebpeb {
namespace {

constexpr int noButton = 0;

Alert yesOrNo(const Game& game, Text question) {
    return {game.text(Text::Confirmation), game.text(question), {game.text(Text::No), game.text(Text::Yes)}};
}

void leaveForTitle(Game& game) {
    game.loading.stopFunc();
    game.gm.setView(ViewId::mode_title);
}

void askWhetherToAskAgain(Game& game, const std::string& key, const Callback& onAllowed) {
    showAlert(game, yesOrNo(game, Text::AskConsentAgain), [&game, key, onAllowed](int button) {
        // No means "do not ask again" here, so it is the answer that stores the key, such as
        // `paymentCheck1` for number 1. Yes stores nothing, and the next check asks anew.
        if (button == noButton) dataSaveSys(game.platform, key, "OK");
        game.loading.stopFunc();
        onAllowed();
    });
}

} // namespace

void iapFirstCheck(Game& game, Callback onAllowed, int number) {
    if (game.setting.deviceCase == "ausp") {
        const Alert refusal{game.text(Text::Confirmation), game.text(Text::NoAddOnsInAppPass), {"OK"}};
        return showAlert(game, refusal, [&game](int) { leaveForTitle(game); });
    }
    const std::string key = "paymentCheck" + std::to_string(number);
    if (isKeySet(game.platform, key)) return onAllowed();

    game.loading.playFunc();
    showAlert(game, yesOrNo(game, Text::ConsentQuestion), [&game, key, onAllowed = std::move(onAllowed)](int button) {
        if (button == noButton) return leaveForTitle(game);
        game.loading.playFunc();
        game.engine.root().after(100ms, [&game, key, onAllowed] { askWhetherToAskAgain(game, key, onAllowed); });
    });
}

} // namespace pebpeb
