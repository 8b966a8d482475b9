/*
 * Runs the banner strip, the interstitials and the offer-wall credits. For the strip, makeAds
 * loads the setting row and start picks a timer by it: one that keeps the own banner up, or one
 * that swaps it with the network's. The timer and the web popup's callback share one flag per
 * makeAds that says whether a banner is up. removeAds works against them with a timer of its own,
 * game.adsNoMake, which makeAds cancels.
 */
#include "services/adverts.h"

#include "framework/alerts.h"
#include "framework/game.h"
#include "framework/saves.h"
#include "services/reward_bridge.h"
#include "services/web_pages.h"
#include "wire/web.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pebpeb {
namespace {

constexpr std::int64_t settingRow = 1;
constexpr Millis ownBannerCheck = 150ms;
constexpr int interstitialInterval = 10;

// Falls back to 20 seconds when the value is missing or too short: 4999 gives 20 s, while 5000
// stays 5 s.
Millis periodOf(const wire::Row& setting) {
    const Millis adcycle{readNumber(setting, "adcycle").value_or(0)};
    return adcycle >= 5s ? adcycle : 20s;
}

bool leadsOutside(const Game& game, const std::string& url) {
    constexpr std::array schemes{"http:", "https:", "mailto:", "market:"};
    const auto inUrl = [&](const char* scheme) { return url.find(scheme) != url.npos; };
    return std::ranges::any_of(schemes, inUrl) && !liesOn(url, game.setting.backendHost);
}

bool bannerAllows(Game& game, const UrlRequest& request, bool& shown) {
    const bool toRewards = calls(request.url, WebCallbackUrl::brelreward);
    if (!toRewards && !leadsOutside(game, request.url)) return true;
    // A banner that redirects by itself would come back and do so again, several times a second.
    if (!request.tapped) return false;

    if (toRewards) {
        brelRewardsPageFunc(game);
    } else {
        game.platform.system.openUrl(request.url);
    }
    shown = false;
    return false;
}

void showOwnBanner(Game& game, const std::shared_ptr<bool>& shown) {
    // The exchange sets the flag at once, so the check every 150 ms opens the popup once and not
    // again until bannerAllows clears the flag after a tap.
    if (std::exchange(*shown, true)) return;
    const Setting& setting = game.setting;
    game.platform.web.showPopup(
        bannerStrip, setting.bannerHost + std::string(wire::bannerPath) + "?appname=" + setting.reward_appname,
        [&game, shown](const UrlRequest& request) { return bannerAllows(game, request, *shown); });
}

void showInterstitial(const Game& game, const wire::Row& setting) {
    Adverts& adverts = game.platform.adverts;
    // Every value but 1 leads to AdMob, and there an empty screen ID means that no advert is
    // shown.
    if (setting.number("adscreen") == 1) {
        adverts.showNetworkInterstitial();
    } else if (!game.setting.AdMobScreenID.empty()) {
        adverts.init("admob", game.setting.AdMobScreenID);
        adverts.showInterstitial(interstitialInterval);
    }
}

void creditCoins(Game& game, std::int64_t coins) {
    if (coins <= 0 || !game.PLAYERS) return;
    saveBalance(game, changeDiamonds(game, coins, LedgerCase::OfferWall), [&game, coins] {
        showAlert(game, {game.text(Text::Confirmation), game.text(Text::OfferWallCredit, coins), {"OK!"}});
    });
}

} // namespace

void AdvertBanner::makeAds() {
    // Has to be cancelled before the answer comes, because start gives up while this timer is
    // pending.
    game_.adsNoMake.cancel();
    loadDB(game_, wire::Table::setting, settingRow,
           owner_.whileAlive([this](const BackendAnswer& answer) { start(answer); }));
}

void AdvertBanner::withdraw() {
    aplvn_.cancel();
    game_.platform.adverts.removeNetworkViews();
    removeAds(game_);
}

void AdvertBanner::start(const BackendAnswer& answer) {
    // An answer without data stands for an empty row and is not treated as a failure.
    const std::optional<wire::Row> setting = answer.noData() ? wire::Row{} : answer.row();
    // A menu that has opened since the question was asked wants no banner over its buttons.
    if (!setting || game_.adsNoMake.pending()) return;

    // Ends the timer of an earlier makeAds, which holds a flag of its own.
    aplvn_.cancel();
    const Shown shown = std::make_shared<bool>(false);
    if (setting->number("adbanner") == 1) {
        aplvn_ = owner_.every(periodOf(*setting), [this, shown] { alternate(shown); });
    } else {
        aplvn_ = owner_.every(ownBannerCheck, [this, shown] { showOwnBanner(game_, shown); });
    }
}

// When aplvinFlag_ is false, it turns true, shown is set and the network's banner takes the
// popup's place. The next call finds it true and clears shown, without which showOwnBanner would
// return at once. The turn is kept in the object, so a new makeAds carries on from it.
void AdvertBanner::alternate(const Shown& shown) {
    const bool networkCameLast = std::exchange(aplvinFlag_, !aplvinFlag_);
    *shown = !networkCameLast;
    if (networkCameLast) {
        game_.platform.adverts.removeNetworkViews();
        showOwnBanner(game_, shown);
    } else {
        game_.platform.web.closePopup();
        game_.platform.adverts.showNetworkBanner();
    }
}

void removeAds(Game& game) {
    if (!game.isSimulator) game.platform.adverts.hide();
    // The own banner shows in the simulator too, where it would otherwise cover every back button.
    game.platform.web.closePopup();
    // The timer's callback is this same function, so the check keeps a pending timer from being
    // replaced.
    if (!game.adsNoMake.pending()) game.adsNoMake = game.engine.root().everyFrame([&game] { removeAds(game); });
}

void makeAdsScreen(Game& game) {
    if (game.engine.random.between(1, 100) >= game.setting.interstitialPer) return;
    loadDB(game, wire::Table::setting, settingRow, [&game](const BackendAnswer& answer) {
        if (const std::optional<wire::Row> setting = answer.row()) showInterstitial(game, *setting);
    });
}

void checkSponsorPay(Game& game) {
    if (!game.SponsorPayFlag) return;
    game.platform.adverts.collectOfferWallCoins([&game](std::int64_t coins) { creditCoins(game, coins); });
}

} // namespace pebpeb
