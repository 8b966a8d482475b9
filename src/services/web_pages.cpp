/*
 * Recognises the addresses by which a page calls back into the game, tells whether an address
 * belongs to a site, and opens the page itself. Site checks compare hosts that have first been cut
 * out of both addresses. A friend address is followed by switching the view.
 */
#include "services/web_pages.h"

#include "framework/game.h"
#include "framework/text_tools.h"
#include "wire/decimal.h"
#include "wire/utf8.h"
#include "wire/web.h"

#include <algorithm>
#include <cctype>

namespace pebpeb {
namespace {

/// In lower case. Empty unless every reader of addresses would find the same host: one with a user name, a backslash
/// or an escape in it could pass here for ours and then be fetched from elsewhere.
std::string hostOf(std::string_view url) {
    std::string text{url};
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!text.starts_with("http://") && !text.starts_with("https://")) return {};

    const std::size_t start = text.find("//") + 2;
    // Without a slash, question mark or hash the search gives npos, and substr then takes all that
    // is left.
    const std::string authority = text.substr(start, text.find_first_of("/?#", start) - start);
    const auto isPlain = [](char c) {
        return wire::isAsciiLetter(c) || wire::isAsciiDigit(c) ||
               std::string_view{"-_.:[]"}.find(c) != std::string::npos;
    };
    if (!std::ranges::all_of(authority, isPlain)) return {};
    // A host in brackets holds colons of its own, so it is cut after the bracket and not at the
    // port's colon. With no closing bracket, npos + 1 wraps to 0 and the host is empty.
    return authority.starts_with('[') ? authority.substr(0, authority.find(']') + 1)
                                      : authority.substr(0, authority.find(':'));
}

} // namespace

bool calls(std::string_view url, WebCallbackUrl callback) {
    // The close and reward addresses must stand at the start, while the other two may appear
    // anywhere in the address.
    switch (callback) {
    case WebCallbackUrl::close: return url.starts_with(wire::closeUrl);
    case WebCallbackUrl::homeRe: return url.find(wire::homeUrl) != url.npos;
    case WebCallbackUrl::coopIdSend: return url.find(wire::friendMarker) != url.npos;
    case WebCallbackUrl::brelreward: return url.starts_with(wire::rewardUrl);
    }
    return false;
}

bool liesOn(std::string_view url, std::string_view site) {
    const std::string host = hostOf(url);
    const std::string domain = hostOf(site);
    // The added dot demands a whole label: b.c accepts a.b.c but not ab.c. Without the check for
    // an empty domain, two unreadable addresses would count as equal.
    return !domain.empty() && (host == domain || host.ends_with('.' + domain));
}

bool isOwnSite(const Game& game, std::string_view url) {
    return liesOn(url, game.setting.backendHost) || liesOn(url, game.setting.webHost);
}

void followCoopIdSend(Game& game, std::string_view url) {
    // The marker must be in the address, which the caller can test with calls, because at(1) needs
    // a part after it. An unreadable id leads to the friends view with no id.
    const std::optional<AccountId> id = wire::parseInteger(explode(wire::friendMarker, url).at(1));
    if (id == game.AID) {
        game.gm.setView(ViewId::mode_home);
    } else {
        game.gm.setView(ViewId::mode_friend, Post{.coopSend = id});
    }
}

Node openPage(Game& game, const std::string& url, UrlListener onRequest) {
    return game.platform.web.openView(
        screen, url, std::move(onRequest),
        {game.text(Text::NetworkError), game.text(Text::Ok), std::string(wire::closeUrl)});
}

} // namespace pebpeb
