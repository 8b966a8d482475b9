/*
 * Exercises the store side of the game against a simulated store: product data that arrives after
 * a frame, a restore started from a button, and payments that outlive a restart. Each test steps
 * the phone between request and check, because results come in later frames.
 */
#include "support/phone.h"

#include <gtest/gtest.h>

namespace pebpeb::test {
namespace {

TEST(StoreInfo, GivesTheProductDataOnceItHasArrived) {
    Phone phone{{.store = {.withdrawn = {"sandbox.pebpeb.0600"}}}};
    const StoreInfo& store = phone.game().store;
    EXPECT_TRUE(store.allIsProc());
    EXPECT_FALSE(store.getProduct(1));

    phone.step();
    EXPECT_FALSE(store.allIsProc());
    EXPECT_TRUE(store.getProduct(2));
    // Numbers 0 and 3 border the two that have a product.
    EXPECT_FALSE(store.getProduct(0) || store.getProduct(3));
    EXPECT_EQ(store.getProduct(1, false).value().productIdentifier, "sandbox.pebpeb.0600");
}

TEST(StoreInfo, RunsOneRestoreAtATime) {
    Phone phone;
    phone.step();
    int restored = 0;
    const Node button = phone.engine().root().addRect(screen, {});
    phone.game().store.extendRestoreButtonMethod(button, [&](const std::string&) { ++restored; });
    // Both touches are queued before a single step, so the second arrives while the first restore
    // is still running and must not start another.
    for (int touches = 0; touches < 2; ++touches) {
        phone.engine().post(Touch{Phase::Began, screen.centre()});
        phone.engine().post(Touch{Phase::Ended, screen.centre()});
    }
    phone.step();
    EXPECT_TRUE(phone.game().store.isRestoreProc());
    phone.step();
    EXPECT_EQ(restored, 1);
    EXPECT_FALSE(phone.game().store.allIsProc());
}

TEST(StoreInfo, ConsumesAtTheStartOnlyWhatIsNoLongerOwed) {
    Phone phone{{.device = {OperatingSystem::Android, TargetStore::Google}}};
    for (const int pack : {1, 2}) {
        phone.game().store.purchaseProc(pack, {});
        phone.answerAlert(1);
    }
    const std::vector<Transaction> paid = phone.game().store.held();
    // Only the first of two payments is finished before the restart; the second must come through
    // it.
    phone.store().finishTransaction(paid.at(0));

    phone.restart();
    phone.settle();
    EXPECT_EQ(phone.store().keptCount(), 1U);
    EXPECT_EQ(phone.game().store.held().at(0).identifier, paid.at(1).identifier);
}

} // namespace
} // namespace pebpeb::test
