#pragma once

#include <string>

namespace pebpeb {

/// A value that differs between the two store cases.
struct PerStore {
    std::string iOS;
    std::string google;
};

/// What the operators choose when they build the game. `cmake/Deployment.cmake` lists the cache variables.
struct Deployment {
    static Deployment ofThisBuild();

    bool otherStore = false;

    // Scheme and host, such as "https://example.org". An empty one stands for the back end in use.
    std::string webHost;
    std::string appHost;
    std::string rewardHost;
    std::string bannerHost;

    PerStore bannerUnit;
    std::string interstitialUnit;
    PerStore offerWallApp;
    PerStore offerWallToken;
};

} // namespace pebpeb
