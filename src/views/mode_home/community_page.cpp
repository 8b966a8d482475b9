/*
 * Shows the community's page in a web view held by the game and decides on each address it asks
 * for. Two callback addresses close the page, its own site loads inside it, and everything else is
 * handed to the system.
 */
#include "views/mode_home/community_page.h"

#include "framework/display.h"
#include "framework/game.h"
#include "services/web_pages.h"

#include <fmt/core.h>

namespace pebpeb::mode_home {
namespace {

constexpr Millis slideTime = 400ms;

std::string communityUrl(const Game& game) {
    const Setting& setting = game.setting;
    const bool japanese = game.PLAYERS && (game.PLAYERS->ui == "ja" || game.PLAYERS->ui == "日本語");
    return fmt::format("{}{}/{}{}/?ui={}", setting.comurl, game.AID, setting.comMark, setting.AppVersion,
                       japanese ? "ja" : "en");
}

void closeWindow(Game& game) {
    del(game.webView);
}

Animation slideAway(Game& game) {
    // No second link may be followed on the way out.
    game.webView.swallowInput().cancelTransitions();
    return game.webView.animate().by(slideTime, {.y = -400});
}

bool allows(Game& game, const std::string& url) {
    if (calls(url, WebCallbackUrl::close)) {
        slideAway(game).then([&game] { closeWindow(game); });
    } else if (calls(url, WebCallbackUrl::coopIdSend)) {
        // The address is copied, since the request it came from may be gone when the slide ends.
        slideAway(game).then([&game, url] {
            closeWindow(game);
            followCoopIdSend(game, url);
        });
    } else if (isOwnSite(game, url)) {
        return true;
    } else {
        game.platform.system.openUrl(url);
        closeWindow(game);
    }
    // The page must not load an address that has been dealt with here.
    return false;
}

} // namespace

void openCommunityPage(Game& game) {
    if (game.webView) return;
    game.webView =
        openPage(game, communityUrl(game), [&game](const UrlRequest& request) { return allows(game, request.url); });
    // Starts one screen height above its place, out of sight.
    game.webView.at(0, -screen.height).animate().to(slideTime, {.y = 0});
}

} // namespace pebpeb::mode_home
