#pragma once

#include "engine/geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace pebpeb {

/// Where a banner lies, whoever's it is.
inline constexpr Rect bannerStrip{0, screen.height - 50, screen.width, 50};

class Adverts {
public:
    virtual ~Adverts() = default;

    /// Nothing where there is no such id, or the user allows no tracking.
    virtual std::optional<std::string> advertisingId() = 0;

    // The platform's own advert service.

    virtual void init(const std::string& provider, const std::string& unitId) = 0;
    /// `interval` is how many seconds the service keeps one advert.
    virtual void showInterstitial(int interval) = 0;
    virtual void hide() = 0;

    // The advert network's package.

    virtual void showNetworkBanner() = 0;
    virtual void showNetworkInterstitial() = 0;
    virtual void removeNetworkViews() = 0;

    /// Offers the back key to an open interstitial, which it closes. Answers whether there was one.
    virtual bool takeBackKey() = 0;

    /// Asks the offer wall for the coins earned since it was last asked.
    virtual void collectOfferWallCoins(std::function<void(std::int64_t coins)> onCoins) = 0;
};

} // namespace pebpeb
