/*
 * Builds the HTML pages that the service shows to players and registers them as routes. A handler
 * picks the wording for the request, puts its content together from small fragments such as cards
 * and buttons, and passes it to fullPage or straight to document, which adds the HTML shell and
 * the style sheet. The fragments are plain strings joined by formatting, so text from a player
 * must be escaped before it goes in. Only the community page reads from the service.
 */
#include "server/pages/pages.h"

#include "server/pages/style_sheet.h"
#include "server/pages/wording.h"
#include "server/service.h"
#include "wire/decimal.h"
#include "wire/web.h"

#include <fmt/core.h>

namespace pebpeb::server {
namespace {

constexpr int playersListed = 20;
constexpr int creatureKinds = 6;

// Replaces the five characters that could end a text or a quoted attribute with numeric
// references, so "&" becomes "&#38;". Other bytes pass unchanged, which keeps UTF-8 intact.
std::string escapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool isMarkup = std::string_view{"&<>\"'"}.find(c) != text.npos;
        escaped += isMarkup ? fmt::format("&#{};", int{c}) : std::string(1, c);
    }
    return escaped;
}

// The remainder maps any player id to one of the kinds 0 to 5, so a player keeps the same look on
// each visit: id 8 gives kind2.
std::string creature(std::int64_t kind) {
    return fmt::format(R"(<span class="creature kind{}"><span class="eye left"></span><span class="eye right"></span>)"
                       R"(<span class="cheek left"></span><span class="cheek right"></span><span class="mouth"></span>)"
                       "</span>",
                       kind % creatureKinds);
}

// Title and body go in as they are, so the caller must have escaped whatever is not markup.
Response document(const Wording& words, std::string_view title, std::string_view body) {
    return {.body = fmt::format(R"(<!DOCTYPE html><html lang="{}"><head><meta charset="utf-8">)"
                                R"(<meta name="viewport" content="width=320"><title>{}</title><style>{}</style></head>)"
                                "<body>{}</body></html>\n",
                                words.tag, title, styleSheet, body),
            .contentType = std::string(htmlText)};
}

/// A page for the whole screen, which can be closed from its head.
Response fullPage(const Wording& words, std::string_view title, std::string_view main, std::string_view footer) {
    return document(words, title,
                    fmt::format(R"(<header>{}<h1>{}</h1><a class="button side" href="{}">{}</a></header>)"
                                "<main>{}</main><footer>{}</footer>",
                                creature(0), title, wire::closeUrl, words.close, main, footer));
}

std::string button(std::string_view url, std::string_view label) {
    return fmt::format(R"(<a class="button" href="{}">{}</a>)", url, label);
}

// The name is the only free text here and is escaped; the id is a number, 0 when the row has none.
std::string playerCard(const Wording& words, const wire::Row& player, std::optional<std::int64_t> visitor) {
    const std::int64_t id = player.number("id").value_or(0);
    // An empty visitor equals no id, so without a known visitor no card is marked as the player's
    // own.
    const bool own = id == visitor;
    return fmt::format(R"(<div class="card player{}">{}<div class="name">{}</div><div class="id">ID {}</div>)"
                       R"(<a class="button side" href="quilla:{}{}">{}</a></div>)",
                       own ? " own" : "", creature(id), escapeHtml(player.text("name").value_or("")), id,
                       wire::friendMarker, id, own ? words.you : words.befriend);
}

Response communityPage(Service& service, const Request& request) {
    const std::string_view rest = request.path().substr(wire::communityPath.size());
    // The visitor's id is what follows the community path up to the next slash, or all of it
    // without one: "12/x" gives 12. If it is no integer, the page is still shown, with no card
    // marked.
    const std::optional<std::int64_t> visitor = wire::parseInteger(rest.substr(0, rest.find('/')));
    const Wording& words = wordingFor(request);

    std::string main = fmt::format("<p>{}</p>", words.newcomers);
    // Descending ids together with the limit select the 20 players with the highest ids, highest
    // first.
    const wire::Load latest{.table = wire::Table::masters,
                            .type = wire::LoadType::all,
                            .limit = playersListed,
                            .order = wire::descending("id")};
    for (const wire::Row& player : service.load(latest)) main += playerCard(words, player, visitor);
    return fullPage(words, words.community, main, button(wire::closeUrl, words.close));
}

Response rewardPage(const Request& request) {
    const Wording& words = wordingFor(request);
    return fullPage(
        words, words.rewards,
        fmt::format(R"(<div class="card notice">{}{}<br>{}</div>)", creature(2), words.noOffers, words.comeBack),
        button(wire::homeUrl, words.home));
}

// Uses document directly, so it has neither the header with its close button nor a footer; the
// whole body is one link to the reward page.
Response banner(const Request& request) {
    const Wording& words = wordingFor(request);
    return document(words, words.rewards,
                    fmt::format(R"(<a class="banner" href="{}">{}<b>{}</b><i>{}</i></a>)", wire::rewardUrl, creature(0),
                                words.rewards, words.look));
}

} // namespace

// The community route keeps a reference to the service, which must therefore outlive the handler.
// The other handlers need nothing but the request.
void addPages(Service& service) {
    const auto beneathRewards = [](std::string_view file) { return fmt::format("{}{}", wire::rewardPath, file); };
    service.route("GET", std::string(wire::communityPath),
                  [&service](const Request& request) { return communityPage(service, request); });
    service.route("GET", std::string(wire::bannerPath), banner);
    service.route("GET", beneathRewards(wire::rewardPage), rewardPage);

    // With no offers there is nothing to keep track of, so no advertising id is stored.
    service.route("POST", beneathRewards(wire::rewardNotification),
                  [](const Request&) { return Response{.body = R"({"first":false})"}; });
    service.route("POST", beneathRewards(wire::rewardCheck), [](const Request&) { return Response{.body = "OK"}; });
}

} // namespace pebpeb::server
