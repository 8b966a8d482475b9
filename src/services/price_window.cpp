/*
 * Draws the price over a cover and decides once, from the balance at opening, whether OK pays or
 * the diamond shop is offered. Later purchases do not change this window; `onDiamondsBought` tells
 * the caller instead.
 */
#include "services/price_window.h"

#include "framework/display.h"
#include "framework/game.h"
#include "framework/push.h"
#include "services/buttons.h"
#include "services/diamond_shop.h"
#include "services/windows.h"

namespace pebpeb {
namespace {

constexpr Color warning{200, 0, 0};

void offerDiamonds(Game& game, Node window, const PriceOffer& offer) {
    placeRight(drawText(window, game.text(Text::NotEnoughDiamonds), {12, warning}), 265, offer.y - 25);
    // The window is gone after the first purchase, but the shop stays open for more.
    const auto onDone = window.parent().whileAlive(offer.onDiamondsBought);
    addButton(game, window, "image/ui/button_dia.png", {160, 305}, [&game, onDone] { inappMenu(game, {}, onDone); });
}

} // namespace

Node openPriceWindow(Game& game, Node parent, const PriceOffer& offer) {
    game.sound.play(offer.sound);
    const Node window = parent.addGroup();
    addCover(window, 150);
    addSmallWindow(window);

    setImage(window, "image/ui/icon_diamond.png").at(70, offer.y).scaled(0.5);
    placeLeft(shrinkToWidth(drawText(window, "-" + std::to_string(offer.price), {15, colors::ink}), 100), 88, offer.y);

    const Node ok = setImage(window, "image/ui/ok.png").at(225, offer.y).scaled(0.5);
    // A balance equal to the price is enough: 100 diamonds pay for 100, while 99 lead to the shop.
    if (offer.price <= game.PLAYERS.value().diamond) {
        Push(game, ok, offer.onAccepted);
    } else {
        ok.setColor(colors::disabled);
        offerDiamonds(game, window, offer);
    }

    // The close button runs the callback and nothing else, so `onClose` has to remove the window.
    addCloseButton(game, window, {275, 120}, offer.onClose);
    return window;
}

} // namespace pebpeb
