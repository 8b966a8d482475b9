#pragma once

#include <array>
#include <string>
#include <vector>

namespace pebpeb {

struct Deployment;

/// The diamonds in packs 1, 2 and 3.
inline constexpr std::array packDiamonds{100, 600, 3000};

/// How the stores and other outside services know the app.
struct Define {
    /// The product ids of packs 1, 2 and 3.
    using ProductList = std::vector<std::string>;

    static Define from(const Deployment& deployment);

    /// The pack that a product id names, or 0.
    int packOf(const std::string& productId) const;

    std::string appId;
    std::string consumer_key;
    std::string consumer_secret;
    std::vector<std::string> leaderboard;
    std::string ranking_url;
    ProductList appleProductList;
    ProductList googleProductList;
    ProductList amazonProductList;
    int app_No = 14;
};

} // namespace pebpeb
