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
    /// "amazon", or "ausp" for a carrier's app pass. When it is empty, the operating system decides.
    std::string deviceCase;

    // Scheme and host, such as "https://example.org". An empty one stands for the back end in use.
    std::string webHost;
    std::string appHost;
    std::string rewardHost;
    std::string bannerHost;

    PerStore bannerUnit;
    std::string interstitialUnit;
    PerStore offerWallApp;
    PerStore offerWallToken;

    /// What the stores' ids of the diamond packs begin with.
    std::string productPrefix;
    std::string socialAppId;
    std::string consumerKey;
    std::string consumerSecret;
    std::string leaderboard;
    std::string rankingUrl;
};

} // namespace pebpeb
