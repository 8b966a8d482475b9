/*
 * Stands in for a store: `purchase` asks in an alert, `sell` makes the transaction and saves it,
 * and `report` posts the outcome to the listener. Purchases stay in `kept_` and in a file until
 * they are finished, or, for Google, consumed. The constructor loads that file, and `init` reports
 * the unfinished ones again, so a purchase is not lost if the game stops before finishing it.
 */
#include "desktop/platform/sandbox_store.h"

#include "engine/engine.h"
#include "wire/decimal.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ranges>

namespace pebpeb::desktop {
namespace {

using State = Transaction::State;

// The texts of the purchase alert. `pack` is a format pattern whose braces take the number of
// diamonds.
struct Wording {
    const char* title;
    const char* pack;
    const char* freeOfCharge;
    const char* cancel;
    const char* buy;
};

// Only these two exact tags give Chinese; any other language, even a plain "zh", gets the Japanese
// texts.
Wording wordingFor(const std::string& language) {
    if (language == "zh-Hans") return {"测试商店", "{}颗钻石", "这是测试购买，\n不会收取任何费用。", "取消", "购买"};
    if (language == "zh-Hant") return {"測試商店", "{}顆鑽石", "這是測試購買，\n不會收取任何費用。", "取消", "購買"};
    return {"テストストア", "ダイヤ{}個", "これはテスト購入です。\n料金はかかりません。", "キャンセル", "購入する"};
}

/// The first button is chosen at first, so a stray Enter buys nothing.
constexpr int buyButton = 1;

} // namespace

SandboxStore::SandboxStore(Engine& engine, Device device, System& system, Documents& documents, Dialogs& dialogs,
                           StoreConditions itsConditions)
    : conditions(std::move(itsConditions)), engine_(engine), device_(std::move(device)), system_(system),
      documents_(documents), dialogs_(dialogs) {
    load();
}

void SandboxStore::init(std::function<void(const Transaction&)> listener, Callback onCaughtUp) {
    listener_ = std::move(listener);
    // An unreachable store stays silent: the listener is set, but `onCaughtUp` is not called.
    if (!conditions.reachable) return;
    for (const Kept& each : kept_) {
        if (!each.finished) report(each.transaction);
    }
    engine_.post(std::move(onCaughtUp));
}

void SandboxStore::loadProducts(const std::vector<std::string>& ids,
                                std::function<void(const ProductAnswer&)> onAnswer) {
    ProductAnswer answer;
    // No store promises an order, so nobody should come to rely on one here.
    for (const std::string& id : ids | std::views::reverse) {
        const std::string title = titleOf(id);
        (title.empty() ? answer.invalid : answer.valid).push_back({id, title});
    }
    engine_.post([answer, onAnswer = std::move(onAnswer)] { onAnswer(answer); });
}

std::string SandboxStore::titleOf(const std::string& id) const {
    // The number is what follows the last dot, so "shop.120" gives 120. Without a dot, `npos + 1`
    // wraps round to 0 and the whole id is parsed.
    const std::optional<std::int64_t> diamonds = wire::parseInteger(id.substr(id.rfind('.') + 1));
    if (!diamonds || !conditions.reachable || conditions.withdrawn.contains(id)) return "";
    return fmt::format(fmt::runtime(wordingFor(device_.uiLanguage).pack), *diamonds);
}

// For Google, a product that is still kept cannot be bought again, whether its purchase is
// finished or not.
bool SandboxStore::mustBeConsumed(const std::string& id) const {
    const auto isOfProduct = [&](const Kept& each) { return each.transaction.productIdentifier == id; };
    return consumes() && std::ranges::any_of(kept_, isOfProduct);
}

void SandboxStore::purchase(const std::string& id) {
    const std::string title = titleOf(id);
    // These purchases fail without an alert. The title is empty if the store is unreachable, the
    // product is withdrawn or its id has no number.
    if (title.empty() || mustBeConsumed(id)) return report({.state = State::Failed, .productIdentifier = id});

    const Wording words = wordingFor(device_.uiLanguage);
    asking_ = true;
    dialogs_.showAlert({words.title, title + "\n" + words.freeOfCharge, {words.cancel, words.buy}},
                       [this, id](int button) {
                           asking_ = false;
                           if (button == buyButton) return sell(id);
                           report({.state = State::Cancelled, .productIdentifier = id});
                       });
}

void SandboxStore::sell(const std::string& id) {
    Transaction transaction = makePurchase(id);
    // This comes before the state is looked at, so a changed state decides whether the purchase is
    // kept at all.
    if (conditions.tamper) conditions.tamper(transaction);
    if (transaction.state == State::Purchased) {
        kept_.push_back({transaction});
        // A purchase is reported as made only once it is on the disk. If saving fails, the entry
        // is taken back, so the next start does not report something the listener was told had
        // failed.
        if (!save()) {
            kept_.pop_back();
            transaction.state = State::Failed;
        }
    }
    report(transaction);
}

// The new UUID is what `finishTransaction` later finds the purchase by. Google's receipt is a JSON
// text with a signature beside it, while the other stores get a plain string and no signature.
Transaction SandboxStore::makePurchase(const std::string& id) const {
    Transaction transaction{.state = State::Purchased, .identifier = system_.makeUuid(), .productIdentifier = id};
    if (device_.targetStore == TargetStore::Google) {
        const std::string order = "sandbox_order." + transaction.identifier;
        transaction.receipt = nlohmann::json{{"orderId", order}, {"productId", id}, {"purchaseState", 0}}.dump();
        transaction.signature = "sandbox+signature=";
    } else {
        transaction.receipt = "sandbox_receipt." + transaction.identifier;
    }
    return transaction;
}

void SandboxStore::restore() {
    // Diamonds are used up, so there is never a product to bring back.
    report({.state = State::Restored});
}

void SandboxStore::report(const Transaction& transaction) {
    // The transaction is copied, as the caller's may be gone by then. The listener is looked up
    // only when the post runs.
    engine_.post([this, transaction] {
        if (listener_) listener_(transaction);
    });
}

void SandboxStore::finishTransaction(const Transaction& transaction) {
    const auto found =
        std::ranges::find(kept_, transaction.identifier, [](const Kept& each) { return each.transaction.identifier; });
    if (found == kept_.end()) return;
    // For Google the entry stays, marked so that `init` no longer reports it, and goes on blocking
    // a new purchase until `consumePurchase` removes it. For other stores it is erased. A
    // transaction that was never kept, such as a failed one, changes nothing.
    found->finished = true;
    if (!consumes()) kept_.erase(found);
    save();
}

void SandboxStore::consumePurchase(const std::vector<std::string>& ids) {
    const auto isNamed = [&](const Kept& each) {
        return std::ranges::count(ids, each.transaction.productIdentifier) > 0;
    };
    // Goes by product, not by transaction, and removes unfinished purchases too. The file is
    // written only if something was removed.
    if (consumes() && std::erase_if(kept_, isNamed) > 0) save();
}

// One file for each kind of store, so a change of target store does not mix their purchases.
std::string SandboxStore::fileName() const {
    if (device_.targetStore == TargetStore::Apple) return "sandboxStoreApple";
    return consumes() ? "sandboxStoreGoogle" : "sandboxStoreAmazon";
}

void SandboxStore::load() {
    try {
        // A missing file counts as an empty list. Text that is not JSON throws before the first
        // entry, so nothing is kept, while an entry lacking a field ends the loop and leaves those
        // before it.
        for (const nlohmann::json& entry : nlohmann::json::parse(documents_.read(fileName()).value_or("[]"))) {
            const Transaction transaction{State::Purchased, entry.at("id"), entry.at("product"), entry.at("receipt"),
                                          entry.at("signature")};
            kept_.push_back({transaction, entry.at("finished")});
        }
    } catch (const nlohmann::json::exception&) {
        // A damaged file must not keep the game from starting. What could be read of it is kept.
    }
}

bool SandboxStore::save() const {
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& [transaction, finished] : kept_) {
        entries.push_back({{"id", transaction.identifier},
                           {"product", transaction.productIdentifier},
                           {"receipt", transaction.receipt},
                           {"signature", transaction.signature},
                           {"finished", finished}});
    }
    // Without `replace`, `dump` would throw on text that is not valid UTF-8; this way such bytes
    // become U+FFFD.
    return documents_.write(fileName(), entries.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace pebpeb::desktop
