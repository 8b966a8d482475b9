#pragma once

#include "engine/platform/web.h"

// What the reward page, the community page and the banner share: the addresses by which a page calls back into the
// game, and the rule for which addresses may load inside it.
namespace pebpeb {

class Game;

/// What a page can ask for with an address.
enum class WebCallbackUrl { close, homeRe, coopIdSend, brelreward };

bool calls(std::string_view url, WebCallbackUrl callback);

/// Whether it is an http or https address whose host is that of `site`, or a subdomain of it.
bool liesOn(std::string_view url, std::string_view site);
/// Whether it lies on the back end's domain or on that of the operators' web site.
bool isOwnSite(const Game& game, std::string_view url);

/// Goes to the friends view with the id that a "coopIdSend" address names, or to the hub when it is the player's own.
void followCoopIdSend(Game& game, std::string_view url);

/// A web view over the whole screen. Where its page fails, it offers the address that closes it.
Node openPage(Game& game, const std::string& url, UrlListener onRequest);

} // namespace pebpeb
