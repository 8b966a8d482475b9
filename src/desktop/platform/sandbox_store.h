#pragma once

#include "engine/platform.h"

#include <set>

namespace pebpeb {
class Engine;
}

namespace pebpeb::desktop {

/// What can be different about a store. As it stands, all goes well.
struct StoreConditions {
    bool reachable = true;
    bool allowsPurchases = true;
    /// Product ids that it does not sell.
    std::set<std::string> withdrawn;
    /// Changes what the store makes of a press on its buy button.
    std::function<void(Transaction&)> tamper;
};

/// Plays the part of the device's store, and charges nothing. It sells every product whose id ends in a number of
/// diamonds, and keeps its purchases in the documents folder.
class SandboxStore : public Store {
public:
    SandboxStore(Engine& engine, Device device, System& system, Documents& documents, Dialogs& dialogs,
                 StoreConditions itsConditions = {});

    bool reaches(TargetStore store) const override { return conditions.reachable && store == device_.targetStore; }
    bool canMakePurchases() const override { return conditions.allowsPurchases; }
    bool canLoadProducts() const override { return conditions.reachable; }
    bool isAsking() const override { return asking_; }

    void init(std::function<void(const Transaction&)> listener, Callback onCaughtUp) override;
    void loadProducts(const std::vector<std::string>& ids, std::function<void(const ProductAnswer&)> onAnswer) override;
    void purchase(const std::string& id) override;
    void restore() override;
    void finishTransaction(const Transaction& transaction) override;
    void consumePurchase(const std::vector<std::string>& ids) override;

    /// Tells the listener of a transaction, in the next frame.
    void report(const Transaction& transaction);
    /// How many purchases it has not let go of yet.
    std::size_t keptCount() const { return kept_.size(); }

    StoreConditions conditions;

private:
    struct Kept {
        Transaction transaction;
        /// Only Google Play keeps a finished purchase, until it is consumed.
        bool finished = false;
    };

    bool consumes() const { return device_.targetStore == TargetStore::Google; }
    /// Empty for a product that is not on sale.
    std::string titleOf(const std::string& id) const;
    bool mustBeConsumed(const std::string& id) const;
    void sell(const std::string& id);
    Transaction makePurchase(const std::string& id) const;

    std::string fileName() const;
    void load();
    bool save() const;

    Engine& engine_;
    const Device device_;
    System& system_;
    Documents& documents_;
    Dialogs& dialogs_;
    std::function<void(const Transaction&)> listener_;
    std::vector<Kept> kept_;
    bool asking_ = false;
};

} // namespace pebpeb::desktop
