/*
 * Turns a tap on a buy button into a stored purchase record. In the simulator the tap makes up a
 * transaction; elsewhere the store wrapper runs the purchase and calls one of three handlers. A
 * purchased transaction goes through `recordPurchase`, which hands a `Credit` to `onBought` only
 * after the back end has confirmed the row.
 */
#include "services/purchases.h"

#include "framework/alerts.h"
#include "framework/game.h"
#include "framework/saves.h"
#include "services/purchase_record.h"

#include <fmt/core.h>

namespace pebpeb {
namespace {

void showIndicator(Game& game) {
    // The order matters: the front frame is raised last, so it ends up above the indicator.
    game.loading.group.toFront();
    game.gameFrontFrame.toFront();
    game.loading.playFunc();
}

// The indicator keeps running behind the notice and stops only when the player presses its button.
Callback endWithNotice(Game& game, Text title, Text message) {
    return [&game, title, message] { showNotice(game, title, message, [&game] { game.loading.stopFunc(); }); };
}

// The clock and a random number keep identifiers apart, for example `SimTest00000:1000:42`. A
// repeated one would count as already credited and add nothing. Packs count from 1, so pack 1
// takes product 0.
Transaction simulatePurchase(Game& game, int pack) {
    return {.state = Transaction::State::Purchased,
            .identifier = fmt::format("SimTest00000:{}:{}", game.platform.system.clockSeconds(),
                                      game.engine.random.between(10, 99)),
            .productIdentifier = game.setting.define.amazonProductList.at(pack - 1)};
}

} // namespace

void iapFunc(Game& game, Node button, int pack, OnBought onBought) {
    const auto success = [&game, onBought = std::move(onBought)](const Transaction& transaction) {
        recordPurchase(game, transaction, onBought);
    };
    if (game.isSimulator) {
        button.onTap([&game, pack, success](const Tap&) {
            showIndicator(game);
            success(simulatePurchase(game, pack));
            return true;
        });
        return;
    }
    const PurchaseHandlers handlers{
        .purchasedFunc = success,
        .cancelledFunc = endWithNotice(game, Text::PurchaseCancelledTitle, Text::PurchaseCancelled),
        .missedFunc = endWithNotice(game, Text::PurchaseFailedTitle, Text::PurchaseFailed),
    };
    game.store.extendPurchaseButtonMethod(button, pack, handlers, [&game] { showIndicator(game); });
}

void recordPurchase(Game& game, const Transaction& transaction, OnBought onBought) {
    const PurchaseRecord record = recordOf(game, transaction);
    const wire::Save save{.table = wire::Table::products, .values = record.values, .autoTime = false};
    const Credit credit{transaction.identifier, record.diamonds};

    // An unknown product is recorded but never credited, so `onBought` does not run. The alert
    // appears without waiting for the answer, and the store is told to settle only if the row was
    // inserted.
    if (record.pack == 0) {
        showNetworkError(game);
        saveDB(game, save, [&game, credit](const BackendAnswer& answer) {
            if (answer.inserted()) game.store.settle(credit.purchase);
        });
        return;
    }
    const Callback handOver = [credit, onBought = std::move(onBought)] { onBought(credit); };
    // Only the back end's own word says that the record is stored. After any other text the purchase stays held, and
    // is offered again, rather than credited without its record.
    saveDB(game, save, orNetworkError(game, Accept::InsertOrUpdate, handOver));
}

} // namespace pebpeb
