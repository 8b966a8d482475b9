#pragma once

#include "engine/platform/system.h"

#include <functional>
#include <string>
#include <vector>

namespace pebpeb {

/// What a store reports about one purchase, or about an attempt at one.
struct Transaction {
    enum class State { Purchased, Restored, Revoked, Refunded, Cancelled, Failed, Other };

    State state = State::Other;
    /// The same each time that the store reports this purchase.
    std::string identifier;
    std::string productIdentifier;
    /// On Google Play, JSON with `orderId`, `productId` and `purchaseState`.
    std::string receipt;
    std::string signature;
    std::string date;
};

struct Product {
    std::string productIdentifier;
    /// Empty for an id that the store does not sell.
    std::string title;
};

/// Neither list need be in the order that was asked for.
struct ProductAnswer {
    std::vector<Product> valid;
    std::vector<Product> invalid;
};

/// The device's in-app purchase service. It keeps a purchase until that is finished, also across runs of the app.
class Store {
public:
    virtual ~Store() = default;

    virtual bool reaches(TargetStore store) const = 0;
    virtual bool canMakePurchases() const = 0;
    virtual bool canLoadProducts() const = 0;
    /// Whether it waits for the user to decide on a purchase.
    virtual bool isAsking() const = 0;

    /// Reports every unfinished purchase to the listener, and then calls `onCaughtUp`.
    virtual void init(std::function<void(const Transaction&)> listener, Callback onCaughtUp) = 0;
    virtual void loadProducts(const std::vector<std::string>& ids,
                              std::function<void(const ProductAnswer&)> onAnswer) = 0;
    /// The outcome goes to the listener.
    virtual void purchase(const std::string& id) = 0;
    virtual void restore() = 0;

    virtual void finishTransaction(const Transaction& transaction) = 0;
    /// Google Play sells a product again only after this, which ends its purchase for good, finished or not.
    virtual void consumePurchase(const std::vector<std::string>& ids) = 0;
};

} // namespace pebpeb
