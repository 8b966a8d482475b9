/*
 * Draws a row of three slots from the saved customs and, when a shop is given, sells the next
 * locked one. A tap on a locked slot opens the price window, and accepting the offer raises the
 * unlocked count and starts the payment. Nothing here redraws the row: the shop hears of the
 * change through its callbacks.
 */
#include "services/slot_row.h"

#include "framework/balloon.h"
#include "framework/display.h"
#include "framework/game.h"
#include "framework/push.h"
#include "services/customs.h"
#include "services/price_window.h"

#include <algorithm>

namespace pebpeb {
namespace {

constexpr std::array slotPrices{100, 500, 1000};

// The half refers into CUSTOMS, so raising its count changes the saved record's copy in the game.
// For slot 1 the count becomes 2 and the price is 500.
void unlock(Game& game, CustomKind kind, int slot, const SlotShop& shop) {
    game.sound.play(se::crick);
    const CustomsHalf half = halfOf(game.CUSTOMS.value(), kind);
    half.unlocked = slot + 1;
    payForCustom(game, half.unlockedColumn, slotPrices.at(slot), LedgerCase::SlotUnlocked, LedgerRow::beforeOnPaid,
                 shop.popupGroup.whileAlive(shop.onBought));
}

void offerNextSlot(Game& game, CustomKind kind, const SlotShop& shop) {
    // The unlocked count is also the index of the next slot, whichever lock was tapped: with one
    // slot open, slot 1 is offered. A negative count must become 0, since at() throws for it.
    const int slot = std::max(halfOf(game.CUSTOMS.value(), kind).unlocked, 0);
    // A lock can stay on the screen for a moment after the last slot has been bought.
    if (slot >= std::ssize(slotPrices)) return;
    const PriceOffer offer{.price = slotPrices.at(slot),
                           .y = 170,
                           .onAccepted = [&game, kind, slot, shop] { unlock(game, kind, slot, shop); },
                           .onDiamondsBought = shop.onBought,
                           .onClose = shop.onClose};
    addSpeech(openPriceWindow(game, shop.popupGroup, offer), game.text(Text::SlotUnlockQuestion, offer.price));
}

void addMark(Node image, const std::string& path, double y) {
    setImage(image.parent(), path).at(image.x(), y).scaled(0.5);
}

void lock(Game& game, CustomKind kind, Node image, const std::optional<SlotShop>& shop) {
    addMark(image.setColor(colors::disabled), "image/ui/key.png", -10);
    if (!shop) return;
    addMark(image, "image/ui/icon_diamond.png", 15);
    image.onTap([&game, kind, shop](const Tap&) {
        offerNextSlot(game, kind, *shop);
        return true;
    });
}

} // namespace

std::array<Node, 3> makeSlot(Game& game, CustomKind kind, Node group, const std::optional<SlotShop>& shop) {
    const CustomsHalf half = halfOf(game.CUSTOMS.value(), kind);
    std::array<Node, 3> images;
    for (int slot = 0; slot < std::ssize(images); ++slot) {
        const int entry = half.slots.at(slot);
        const Node image = setImage(group, customImage(kind, entry)).at(50 * (slot + 1), 0).scaled(0.5);
        // Slots open from left to right, so every index from the count onwards is locked. An open
        // but empty slot gets no tap handler.
        if (slot >= half.unlocked) {
            lock(game, kind, image, shop);
        } else if (entry > 0) {
            Push(game, image, [shop, slot] {
                if (shop) shop->onTap(slot);
            });
        }
        images.at(slot) = image;
    }
    return images;
}

} // namespace pebpeb
