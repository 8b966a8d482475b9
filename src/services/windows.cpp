/*
 * Draws the shared window pictures at half size, and builds the frame of a trade window from
 * cover, window and close button, in that order.
 */
#include "services/windows.h"

#include "framework/display.h"
#include "framework/game.h"
#include "services/buttons.h"

namespace pebpeb {

void addSmallWindow(Node parent, double y) {
    setImage(parent, "image/ui/window_shop_pop.png").at(screen.centre().x, y).scaled(0.5);
}

void addLargeWindow(Node parent, double y) {
    setImage(parent, "image/ui/widow_etc.png").at(screen.centre().x, y).scaled(0.5);
}

void openTradeWindow(Game& game, Node popup, Callback onClose) {
    game.sound.play(se::crick);
    addCover(popup, 200);
    addLargeWindow(popup, tradeWindowY);
    addCloseButton(game, popup, {284, 90}, std::move(onClose));
}

void drawAmount(Node parent, const std::string& icon, std::string amount, Point at) {
    const Node picture = setImage(parent, icon).at(at).scaled(0.5);
    // The text starts 3 units past the icon's right edge: for an icon centred at x 100 and shown
    // 20 wide, at 113.
    placeLeft(drawText(parent, std::move(amount), {13, colors::ink}), at.x + picture.shownWidth() / 2 + 3, at.y);
}

} // namespace pebpeb
