#include "views/mode_home/account.h"

#include "framework/game.h"
#include "framework/saves.h"

namespace pebpeb::mode_home {

void loadAccount(Game& game, OnAnswer onAnswer) {
    if (game.AID == 0) return loadInstalledAccount(game, std::move(onAnswer));
    loadDB(game, wire::Table::masters, game.AID, std::move(onAnswer));
}

bool adoptAccount(Game& game, const BackendAnswer& answer) {
    std::optional<Account> account = answer.record<Account>();
    if (!account) return false;
    game.AID = account->id;
    // A late answer must not undo the scores that were posted since.
    if (!game.MASTERS) game.MASTERS = std::move(account);
    return true;
}

void refreshProfile(Game& game) {
    Player& player = game.PLAYERS.value();
    const Device& device = game.platform.device;
    // Until this save has made the row every entry tries again, since saves that accept only "UPDATE" fail without it.
    const bool neverSaved = player.modified == 0;

    std::vector<PlayerColumn> changed;
    if (neverSaved || player.device != game.setting.caseNum) {
        player.device = game.setting.caseNum;
        changed.push_back(PlayerColumn::device);
    }
    if (neverSaved || player.ui != device.uiLanguage) {
        player.ui = device.uiLanguage;
        player.country = device.country;
        changed.insert(changed.end(), {PlayerColumn::ui, PlayerColumn::country});
    }
    if (neverSaved || player.ver != game.setting.AppVersion) {
        player.ver = game.setting.AppVersion;
        changed.push_back(PlayerColumn::ver);
    }
    if (changed.empty()) return;

    savePlayer(game, changed, [&game](const BackendAnswer& answer) {
        if (answer.stored()) game.PLAYERS.value().modified = game.TimeMaster;
    });
}

} // namespace pebpeb::mode_home
