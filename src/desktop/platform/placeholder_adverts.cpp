#include "desktop/platform/placeholder_adverts.h"

#include "engine/engine.h"

#include <utility>

namespace pebpeb::desktop {
namespace {

// Takes up 70% of the screen each way, which leaves 15% free on every side.
constexpr Rect interstitialFrame = Rect::around(screen.centre(), {0.7 * screen.width, 0.7 * screen.height});

void addPlaceholder(Node group, const Rect& area) {
    group.addRect(area, {0xe8, 0xd7, 0xb4});
    group.addText({"AD", 18}, {0xb3, 0x9b, 0x73}).at(area.centre());
}

} // namespace

PlaceholderAdverts::PlaceholderAdverts(Engine& engine) : engine_(engine), layer_(engine.overlay().addGroup()) {}

void PlaceholderAdverts::showNetworkBanner() {
    banner_.remove();
    banner_ = layer_.addGroup().swallowInput().toBack();
    addPlaceholder(banner_, bannerStrip);
}

void PlaceholderAdverts::removeNetworkViews() {
    banner_.remove();
    networkInterstitial_.remove();
}

bool PlaceholderAdverts::takeBackKey() {
    // With both kinds open, the network's goes first and the service's at the next press.
    const Node open = interstitial();
    if (!open) return false;
    open.remove();
    return true;
}

void PlaceholderAdverts::collectOfferWallCoins(std::function<void(std::int64_t)> onCoins) {
    // The coins are taken at once, not when the answer runs: with 50 on the wall, a second call
    // made straight after the first gets 0.
    engine_.post([onCoins = std::move(onCoins), coins = std::exchange(offerWallCoins, 0)] { onCoins(coins); });
}

void PlaceholderAdverts::show(Node& interstitial) const {
    interstitial.remove();
    const Node group = interstitial = layer_.addGroup().swallowInput();
    group.addRect(screen, {0, 0, 0, 170});
    addPlaceholder(group, interstitialFrame);
    const Node close = group.addPicture("image/ui/batsu.png").at(interstitialFrame.right(), interstitialFrame.top);
    // The handler keeps its own copy of the handle, as it runs long after the `interstitial`
    // reference has gone.
    close.scaled(0.5).onTap([group](const Tap&) {
        group.remove();
        return true;
    });
}

} // namespace pebpeb::desktop
