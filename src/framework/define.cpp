/*
 * Product ids are built from the pack sizes in their order, and a pack's number is later recovered
 * from an id's place in that list, so the order must stay the same.
 */
#include "framework/define.h"

#include "framework/deployment.h"

#include <fmt/core.h>

#include <algorithm>

namespace pebpeb {

Define Define::from(const Deployment& deployment) {
    ProductList products;
    // The number is padded to four digits: the prefix "abc" gives "abc.0100", "abc.0600" and
    // "abc.3000".
    for (const int diamonds : packDiamonds)
        products.push_back(fmt::format("{}.{:04}", deployment.productPrefix, diamonds));
    return {
        .appId = deployment.socialAppId,
        .consumer_key = deployment.consumerKey,
        .consumer_secret = deployment.consumerSecret,
        .leaderboard = {deployment.leaderboard},
        .ranking_url = deployment.rankingUrl,
        .appleProductList = products,
        .googleProductList = products,
        .amazonProductList = products,
    };
}

int Define::packOf(const std::string& productId) const {
    // All stores use the same ids.
    const auto found = std::ranges::find(appleProductList, productId);
    return found == appleProductList.end() ? 0 : static_cast<int>(found - appleProductList.begin()) + 1;
}

} // namespace pebpeb
