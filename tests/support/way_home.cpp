#include "support/way_home.h"

#include "engine/stage.h"
#include "support/sight.h"

#include <algorithm>

namespace pebpeb::test {
namespace {

constexpr Millis patience = 2min;
/// Longer than the hub's tick, which may still bring a refill or a tip.
constexpr Millis rest = 1200ms;
/// Where the opening views and the celebration of a mission have no button.
constexpr Point bareSpot{160, 400};

bool restsInHub(const Phone& phone) {
    return phone.view() == ViewId::mode_home && !phone.game().gm.fading() && phone.network.idle() &&
           findWithinReach(phone, "home_play");
}

/// The last button leads back, except where it would end the app or spend money.
void dismissAlert(Phone& phone) {
    const Alert alert = phone.alert().value();
    const bool declines = phone.store().isAsking() || alert.message == "アプリを終了しますか？";
    phone.pressAlertButton(declines ? 0 : static_cast<int>(alert.buttons.size()) - 1);
}

void closePage(Phone& phone) {
    for (const char* words : {"とじる", "关闭", "關閉", "Close"}) {
        if (const Node link = phone.findWebText(words); withinReach(phone, link)) return phone.tap(link);
    }
    const Node ok = phone.findWebText(phone.game().text(Text::Ok));
    if (phone.findWebText(phone.game().text(Text::NetworkError)) && withinReach(phone, ok)) return phone.tap(ok);
    phone.drag({20, 60}, {20, 460});
}

void registerName(Phone& phone) {
    phone.tapAt({260, 176});
    phone.type("ぺぶ");
    if (const Node ok = findWithinReach(phone, "ok")) phone.tap(ok);
}

/// An advert over the whole screen has one, and so has a page in the simulator.
Node findHostsCross(const Phone& phone) {
    const auto isCross = [&](Node node) { return node.picture().ends_with("/batsu.png") && withinReach(phone, node); };
    const std::vector<Node> found = visibleNodes(phone.engine().overlay(), isCross);
    return found.empty() ? Node{} : found.front();
}

Node findWayOut(const Phone& phone) {
    // The cross of the pause menu leads back into the round.
    static const std::vector inRound{"button_title", "ok", "button_exit", "batsu", "button_pose"};
    static const std::vector elsewhere{"button_back", "batsu", "ok"};
    for (const char* name : phone.view() == ViewId::mode_game ? inRound : elsewhere) {
        if (const Node button = findWithinReach(phone, name)) return button;
    }
    return {};
}

void takeOneStep(Phone& phone) {
    const bool opening = phone.view() < ViewId::mode_home;
    if (phone.alert()) {
        dismissAlert(phone);
    } else if (const Node cross = findHostsCross(phone)) {
        phone.tap(cross);
    } else if (phone.showsWebView()) {
        closePage(phone);
    } else if (phone.shows("ui/name") && findWithinReach(phone, "ok")) {
        registerName(phone);
    } else if (const Node button = findWayOut(phone)) {
        phone.tap(button);
    } else if (opening || phone.shows("mission_clear")) {
        phone.tapAt(bareSpot);
    }
    phone.wait(200ms);
}

} // namespace

bool withinReach(const Phone& phone, Node node) {
    const Point middle = node.boundsOnScreen().centre();
    if (!node || !screen.contains(middle)) return false;

    Node listener = node;
    while (listener && !Stage::listens(listener)) listener = listener.parent();
    const std::vector<Node> met = phone.engine().stage().nodesAt(middle);
    const auto first = std::ranges::find_if(met, Stage::listens);
    return first != met.end() && *first == listener;
}

Node findWithinReach(const Phone& phone, std::string_view name) {
    for (const Node node : phone.findAll(name)) {
        if (withinReach(phone, node)) return node;
    }
    return {};
}

void goHome(Phone& phone) {
    const Time deadline = phone.engine().now() + patience;
    while (phone.engine().now() < deadline) {
        if (!restsInHub(phone)) {
            takeOneStep(phone);
            continue;
        }
        phone.wait(rest);
        if (restsInHub(phone)) return;
    }
    phone.screenshot("no_way_home");
    throw std::runtime_error("the player finds no way to the hub");
}

} // namespace pebpeb::test
