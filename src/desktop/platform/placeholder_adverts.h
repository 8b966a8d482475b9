#pragma once

#include "engine/node.h"
#include "engine/platform/adverts.h"

namespace pebpeb {
class Engine;
}

namespace pebpeb::desktop {

/// A desktop has no advert service. Plain placeholders stand where adverts would, and nothing is sent to anyone.
class PlaceholderAdverts : public Adverts {
public:
    /// Takes its place on top of what the engine's overlay holds so far.
    explicit PlaceholderAdverts(Engine& engine);

    std::optional<std::string> advertisingId() override { return std::nullopt; }

    void init(const std::string&, const std::string&) override {}
    void showInterstitial(int) override { show(serviceInterstitial_); }
    void hide() override { serviceInterstitial_.remove(); }

    void showNetworkBanner() override;
    void showNetworkInterstitial() override { show(networkInterstitial_); }
    void removeNetworkViews() override;

    bool takeBackKey() override;
    void collectOfferWallCoins(std::function<void(std::int64_t coins)> onCoins) override;

    /// Dead while there is none.
    Node banner() const { return banner_; }
    Node interstitial() const { return networkInterstitial_ ? networkInterstitial_ : serviceInterstitial_; }

    /// What the offer wall has to hand out. No player can earn any here.
    std::int64_t offerWallCoins = 0;

private:
    void show(Node& interstitial) const;

    Engine& engine_;
    Node layer_;
    Node banner_;
    Node networkInterstitial_;
    Node serviceInterstitial_;
};

} // namespace pebpeb::desktop
