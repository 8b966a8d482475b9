/*
 * Puts purchases, restores and product loading for three stores behind one set of calls.
 * `initProduct` picks the store and starts it; later requests do nothing without one. Each request
 * leaves a mark while it runs, and the store's answers come back through `transactionCallback`,
 * which clears the mark and calls the waiting handler. Paid purchases gather in `held_` until
 * `settle` consumes and finishes them.
 */
#include "framework/store_info.h"

#include <algorithm>
#include <utility>

namespace pebpeb {
namespace {

using State = Transaction::State;

// The device's own target decides first. Otherwise Android means Google, and other systems take
// the first store that can be reached, Apple before Google.
std::optional<TargetStore> chooseStore(const Device& device, const Store& store) {
    if (device.targetStore == TargetStore::Amazon) return TargetStore::Amazon;
    if (device.targetStore == TargetStore::Google || device.os == OperatingSystem::Android) return TargetStore::Google;
    if (store.reaches(TargetStore::Apple)) return TargetStore::Apple;
    if (store.reaches(TargetStore::Google)) return TargetStore::Google;
    return std::nullopt;
}

const Define::ProductList& productsOf(const Define& define, TargetStore store) {
    if (store == TargetStore::Apple) return define.appleProductList;
    return store == TargetStore::Google ? define.googleProductList : define.amazonProductList;
}

Alert purchasesForbidden() {
    return {"お知らせ",
            "年齢制限などにより、購入が禁止されている可能性がございます。"
            "20歳未満の方はご両親の許可の下、購入頂きますようお願い申し上げます。",
            {"OK"}};
}

void run(const Callback& handler) {
    if (handler) handler();
}

} // namespace

StoreInfo::StoreInfo(const Platform& platform, const Define& define)
    : platform_(platform), store_(platform.store), define_(define) {}

void StoreInfo::initProduct() {
    if (!system_flg) return;
    inUse_ = chooseStore(platform_.device, store_);
    if (!inUse_) return;

    currentProductList_ = productsOf(define_, *inUse_);
    start();
    // This answer is dropped and `loadingProducts_` stays false, so the request blocks no button.
    if (inUse_ == TargetStore::Amazon) store_.loadProducts(currentProductList_, [](const ProductAnswer&) {});
}

void StoreInfo::start() {
    // Consuming has to wait until it is known which purchases of earlier runs are still owed to the player.
    store_.init([this](const Transaction& transaction) { transactionCallback(transaction); },
                [this] {
                    if (inUse_ == TargetStore::Google) consumeSettled();
                });
}

void StoreInfo::updateValidProduct() {
    const bool amazon = inUse_ == TargetStore::Amazon;
    if (!system_flg || !inUse_ || !(amazon || store_.canLoadProducts())) return;

    // Set before the request, so that an answer given within the call still clears it.
    loadingProducts_ = true;
    if (amazon) start();
    store_.loadProducts(currentProductList_, [this](const ProductAnswer& answer) { loadProductCallback(answer); });
}

void StoreInfo::loadProductCallback(const ProductAnswer& answer) {
    validProductList_ = answer.valid;
    invalidProductList_ = answer.invalid;
    loadingProducts_ = false;
}

std::optional<Product> StoreInfo::getProduct(int position, bool valid) const {
    const std::vector<Product>& list = valid ? validProductList_ : invalidProductList_;
    // Position 1 is the list's first entry; 0, or 4 in a list of three, gives nothing.
    if (!system_flg || position < 1 || position > std::ssize(list)) return std::nullopt;
    return list.at(position - 1);
}

bool StoreInfo::canPurchase() const {
    return inUse_ == TargetStore::Amazon || store_.canMakePurchases();
}

// Does not look at `allIsProc`; the buttons do that, and a direct caller has to do it too.
void StoreInfo::purchaseProc(int pack, PurchaseHandlers handlers) {
    if (!system_flg) return;
    if (!canPurchase()) {
        run(handlers.missedFunc);
        platform_.dialogs.showAlert(purchasesForbidden(), [](int) {});
    } else if (const std::optional<std::string> id = productToBuy(pack)) {
        // Stored before the request, since the store's answer looks for the handlers here.
        purchase_ = std::move(handlers);
        store_.purchase(*id);
    } else {
        run(handlers.missedFunc);
    }
}

std::optional<std::string> StoreInfo::productToBuy(int pack) const {
    if (!inUse_) return std::nullopt;
    // Pack 1 is entry 0. `at` throws for a pack outside the list.
    const std::string& id = currentProductList_.at(pack - 1);
    // Apple's store sells only what it has described.
    const bool described = std::ranges::count(validProductList_, id, &Product::productIdentifier) > 0;
    // For Apple, `updateValidProduct` must therefore have been answered with this product before a
    // purchase can go out.
    return described || inUse_ != TargetStore::Apple ? std::optional{id} : std::nullopt;
}

void StoreInfo::restoreProc(OnRestored onRestored) {
    // `onRestored` is dropped without a call here.
    if (!system_flg || !inUse_) return;
    restore_ = std::move(onRestored);
    store_.restore();
}

// `start` here is the parameter, not the member function. The handlers are copied for each touch,
// so the button can be used again.
void StoreInfo::extendPurchaseButtonMethod(Node button, int pack, PurchaseHandlers handlers, Callback start) {
    onFreeTouch(button, [this, pack, handlers = std::move(handlers), start = std::move(start)] {
        start();
        purchaseProc(pack, handlers);
    });
}

void StoreInfo::extendRestoreButtonMethod(Node button, OnRestored onRestored) {
    onFreeTouch(button, [this, onRestored = std::move(onRestored)] { restoreProc(onRestored); });
}

// The check is made when the touch ends, not when the button is set up. The listener holds `this`,
// so this object must outlive the button.
void StoreInfo::onFreeTouch(Node button, Callback action) const {
    button.onTouch([this, action = std::move(action)](const Touch& touch) {
        if (touch.phase == Phase::Ended && !allIsProc()) action();
        return false;
    });
}

void StoreInfo::transactionCallback(const Transaction& transaction) {
    // Leaves before `finishTransaction` below: a paid purchase is finished only by `settle`.
    if (transaction.state == State::Purchased) return purchasedFunction(transaction);

    switch (transaction.state) {
    case State::Restored:
        // Ends a waiting purchase without calling its handlers.
        endPurchase();
        restoreFunction(transaction.date);
        break;
    case State::Revoked:
    case State::Cancelled: cancelledFunction(); break;
    case State::Failed:
        missedFunction();
        transactionFailed();
        break;
    default: endPurchase(); break;
    }
    // The money has gone back, so a held purchase is no longer owed. `settle` does nothing when it
    // holds no such identifier.
    if (transaction.state == State::Revoked || transaction.state == State::Refunded) settle(transaction.identifier);
    store_.finishTransaction(transaction);
}

void StoreInfo::purchasedFunction(const Transaction& transaction) {
    // A store may report an unfinished purchase again; while it is held, the repeat calls no
    // handler.
    if (std::ranges::count(held_, transaction.identifier, &Transaction::identifier) > 0) return;
    // Held before the handler runs, so that the handler can already call `settle`. Without a
    // waiting request it is just held, to be found through `held`.
    held_.push_back(transaction);
    if (const auto purchased = endPurchase().purchasedFunc) purchased(transaction);
}

void StoreInfo::cancelledFunction() {
    run(endPurchase().cancelledFunc);
}

void StoreInfo::missedFunction() {
    run(endPurchase().missedFunc);
}

void StoreInfo::restoreFunction(const std::string& date) {
    // `restore_` is emptied before the call, so when several transactions are restored, only the
    // first reaches the handler.
    if (const OnRestored onRestored = std::exchange(restore_, std::nullopt).value_or(nullptr)) onRestored(date);
}

void StoreInfo::transactionFailed() {
    loadingProducts_ = false;
    restore_.reset();
    purchase_.reset();
}

// Takes the handlers out, so none can run twice. With no purchase waiting, they are all empty.
PurchaseHandlers StoreInfo::endPurchase() {
    return std::exchange(purchase_, std::nullopt).value_or(PurchaseHandlers{});
}

void StoreInfo::settle(const std::string& identifier) {
    const auto found = std::ranges::find(held_, identifier, &Transaction::identifier);
    if (found == held_.end()) return;

    // A copy, because the erase ends the entry that `found` points to.
    const Transaction transaction = *found;
    // Must precede `consumeSettled`, which would otherwise still keep this product back.
    held_.erase(found);
    consumeSettled();
    store_.finishTransaction(transaction);
}

// Consumes the listed products that no held purchase names: of a, b and c with b held, a and c.
// Two held purchases of b keep it back until both are settled.
void StoreInfo::consumeSettled() const {
    Define::ProductList settled = currentProductList_;
    for (const Transaction& owed : held_) std::erase(settled, owed.productIdentifier);
    store_.consumePurchase(settled);
}

} // namespace pebpeb
