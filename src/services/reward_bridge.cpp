/*
 * Reports the device to the reward service and shows its web page. Both reports go through
 * `notify`, which builds the query, sends it and prints one console line for the answer. The page
 * is a `RewardPage` owned by `game.rewardGroup`; that group also serves as the mark that a page is
 * open, so a second one is not started. Every address the page asks for passes through `allows`,
 * which decides whether the page stays.
 */
#include "services/reward_bridge.h"

#include "framework/backend.h"
#include "framework/console.h"
#include "framework/game.h"
#include "framework/push.h"
#include "services/web_pages.h"
#include "wire/web.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace pebpeb {
namespace {

constexpr std::string_view simulatorAdvertisingId = "adid-sim19190721";

std::string addressOf(const Game& game, std::string_view file, std::string_view query) {
    return fmt::format("{}{}?{}", game.setting.reward_URL, file, query);
}

// The word "error" anywhere in the text counts as a failure, even inside an otherwise readable
// answer.
bool isFailure(const BackendAnswer& answer) {
    const std::string& text = answer.response;
    return answer.isError || text == "MISS" || text == "null" || text.find("error") != text.npos;
}

/// The console's line for an answer; nothing for one that makes no sense.
using Reading = std::optional<std::string> (*)(const std::string& response);

// An object without `first`, or with anything but true in it, reads as false; text that is not an
// object gives nothing. `contains` has to come first, since a constant object must not be indexed
// by a missing key.
std::optional<std::string> readFirst(const std::string& response) {
    const auto json = nlohmann::json::parse(response, nullptr, /*allow_exceptions*/ false);
    if (!json.is_object()) return std::nullopt;
    return fmt::format("first : {}", json.contains("first") && json["first"] == true);
}

std::optional<std::string> readAsItIs(const std::string& response) {
    return response;
}

// `moreFields` is appended as it is, so it must bring its own leading `&`, as in
// `uid@X&appname@Y&mid@7`. `file` is held as a view until the answer comes, so its text must last
// that long. A failed or unreadable answer only changes the printed line; `onAnswer` runs either
// way.
void notify(Game& game, std::string_view file, std::string_view moreFields, Reading read, Callback onAnswer) {
    const std::optional<std::string> uid = getAdvertisingId(game);
    if (!uid) return;
    const std::string query = fmt::format("uid@{}&appname@{}{}", *uid, game.setting.reward_appname, moreFields);
    getDBdata(game, addressOf(game, file, query), query, [&game, file, read, onAnswer](const BackendAnswer& answer) {
        const std::optional<std::string> line = isFailure(answer) ? std::nullopt : read(answer.response);
        const std::string debugText = line.value_or(fmt::format("{} failed", file));
        print(game.platform, debugText);
        dovo_drawText(debugText);
        if (onAnswer) onAnswer();
    });
}

// A grey sheet that takes all input, with the web view opened over it after a short delay. The
// object belongs to its group, so removing the group ends the page as well.
class RewardPage {
public:
    RewardPage(Game& game, Node group, std::string url, UrlWatcher watcher)
        : game_(game), group_(group), url_(std::move(url)), watcher_(std::move(watcher)) {
        group_.addRect(screen, {100, 100, 100}).swallowInput();
        if (game_.isSimulator) {
            closeButton_ = addButton(game_, group_, "image/ui/batsu.png", {300, 20}, [this] {
                game_.platform.dialogs.dropKeyboardFocus();
                close();
            });
        }
        game_.gameFrontFrame.toFront();
        // A timer, since leaving the hub cancels every transition and the grey sheet would then stay for good.
        group_.after(300ms, [this] { openView(); });
    }

private:
    void openView() {
        webViewRewards_ = openPage(game_, url_, [this](const UrlRequest& request) { return allows(request.url); });
        // Only the simulator makes a close button; elsewhere this node is empty.
        webViewRewards_.insert(closeButton_);
    }

    // The watcher hears the address before anything else happens. The close address skips
    // `follow`, and any address that `follow` handles itself closes the page too: a foreign link
    // opens through the system, the page goes, and the answer is false.
    bool allows(const std::string& url) {
        if (watcher_) watcher_(url);
        const bool stays = !calls(url, WebCallbackUrl::close) && follow(url);
        if (!stays) close();
        return stays;
    }

    /// Acts on an address, and tells whether it is one to load in the page.
    bool follow(const std::string& url) {
        if (calls(url, WebCallbackUrl::homeRe)) {
            game_.gm.setView(ViewId::mode_home);
        } else if (calls(url, WebCallbackUrl::coopIdSend)) {
            followCoopIdSend(game_, url);
        } else if (isOwnSite(game_, url)) {
            return true;
        } else {
            game_.platform.system.openUrl(url);
        }
        return false;
    }

    // The group goes last because it owns this object. Callers should not touch members
    // afterwards, which is why `allows` returns a local value.
    void close() const {
        webViewRewards_.remove();
        group_.remove();
    }

    Game& game_;
    Node group_;
    std::string url_;
    UrlWatcher watcher_;
    Node closeButton_;
    Node webViewRewards_;
};

} // namespace

// As long as no id is stored, each call asks again; after that the stored one is returned.
std::optional<std::string> getAdvertisingId(Game& game) {
    if (!game.advertisingId) {
        game.advertisingId =
            game.isSimulator ? std::string(simulatorAdvertisingId) : game.platform.adverts.advertisingId();
    }
    return game.advertisingId;
}

void dovo_drawText(std::string_view) {}

void brelReeardsphp(Game& game, Callback onAnswer) {
    notify(game, wire::rewardNotification, "", readFirst, std::move(onAnswer));
}

// The formatted text is a temporary, which is enough because `notify` copies it into the query
// before it returns.
bool brelReeardsCheckphp(Game& game, Callback onAnswer) {
    notify(game, wire::rewardCheck, fmt::format("&mid@{}", game.AID), readAsItIs, std::move(onAnswer));
    return true;
}

// Unlike the reports, the page opens without an advertising id too; the query then just lacks
// `uid`.
bool brelRewardsPageFunc(Game& game, UrlWatcher watcher) {
    if (game.rewardGroup) return false;
    std::string query = "appname@" + game.setting.reward_appname;
    if (const auto uid = getAdvertisingId(game)) query += "&uid@" + *uid;
    webViewFuncReward(game, addressOf(game, wire::rewardPage, query), std::move(watcher));
    return true;
}

void webViewFuncReward(Game& game, std::string url, UrlWatcher watcher) {
    if (game.rewardGroup) return;
    // Not in the caller's view: a change of views behind the page would take its sheet and its timer with it, and
    // the page would then never open, or never close, and no other could open while it stood.
    game.rewardGroup = game.engine.root().addGroup();
    game.rewardGroup.own<RewardPage>(game, game.rewardGroup, std::move(url), std::move(watcher));
}

} // namespace pebpeb
