#pragma once

#include "engine/platform.h"
#include "framework/define.h"

#include <optional>

namespace pebpeb {

/// What becomes of one purchase. At most one of them runs, once.
struct PurchaseHandlers {
    std::function<void(const Transaction&)> purchasedFunc;
    Callback cancelledFunc;
    Callback missedFunc;
};

/// One set of operations over the three stores, which lets one of them run at a time.
///
/// A paid purchase is held, and stays unfinished in the store, until `settle` says that the player has got it.
class StoreInfo {
public:
    using OnRestored = std::function<void(const std::string& date)>;

    /// Contacts no service. `define` must outlive it.
    StoreInfo(const Platform& platform, const Define& define);

    /// Starts the service.
    void initProduct();
    /// Asks for the data of the packs.
    void updateValidProduct();
    /// An entry of the service's answer, counted from 1.
    std::optional<Product> getProduct(int position, bool valid = true) const;

    /// Packs count from 1.
    void purchaseProc(int pack, PurchaseHandlers handlers);
    void restoreProc(OnRestored onRestored);
    bool canPurchase() const;

    /// A touch that ends on the button, while nothing is running, calls `start` and then requests the purchase.
    void extendPurchaseButtonMethod(Node button, int pack, PurchaseHandlers handlers, Callback start);
    void extendRestoreButtonMethod(Node button, OnRestored onRestored);

    /// The purchases that are paid but not settled, oldest first.
    const std::vector<Transaction>& held() const { return held_; }
    /// Consumes and finishes a held purchase.
    void settle(const std::string& identifier);

    bool isUpdateValidProduct() const { return loadingProducts_; }
    bool isRestoreProc() const { return restore_.has_value(); }
    bool isPurchase() const { return purchase_.has_value(); }
    bool allIsProc() const { return isUpdateValidProduct() || isRestoreProc() || isPurchase(); }

    /// While it is false, nothing is asked of the service.
    bool system_flg = true;

private:
    void start();
    void onFreeTouch(Node button, Callback action) const;
    std::optional<std::string> productToBuy(int pack) const;
    void consumeSettled() const;

    void transactionCallback(const Transaction& transaction);
    void loadProductCallback(const ProductAnswer& answer);
    void purchasedFunction(const Transaction& transaction);
    void cancelledFunction();
    void missedFunction();
    void restoreFunction(const std::string& date);
    void transactionFailed();
    PurchaseHandlers endPurchase();

    const Platform& platform_;
    Store& store_;
    const Define& define_;
    /// Nothing while no store has been reached.
    std::optional<TargetStore> inUse_;
    Define::ProductList currentProductList_;
    std::vector<Product> validProductList_;
    std::vector<Product> invalidProductList_;

    bool loadingProducts_ = false;
    /// Each of these is there while its operation runs.
    std::optional<OnRestored> restore_;
    std::optional<PurchaseHandlers> purchase_;
    std::vector<Transaction> held_;
};

} // namespace pebpeb
