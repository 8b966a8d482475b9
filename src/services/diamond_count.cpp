/*
 * Draws a diamond balance in its frame and swaps the digits with a short animation. The digits are
 * added after the frame as the last child of the count's group, and rollDiamondCount relies on
 * that to find them.
 */
#include "services/diamond_count.h"

#include "framework/digits.h"
#include "framework/display.h"

namespace pebpeb {
namespace {

Node addDigits(Node count, std::int64_t diamonds) {
    return placeRight(drawDiamondDigits(count, diamonds), 36, 0);
}

} // namespace

Node drawDiamondDigits(Node parent, std::int64_t diamonds) {
    const Node digits = parent.addGroup();
    drawNumOld(digits, diamonds, {}, Align::Center, {"book", 12, 0.4});
    return shrinkToWidth(digits, 50);
}

Node drawDiamondCount(Node parent, Point at, std::int64_t diamonds) {
    const Node count = parent.addGroup().at(at);
    setImage(count, "image/ui/diamond_frame.png").scaled(0.5);
    addDigits(count, diamonds);
    return count;
}

void rollDiamondCount(Node count, std::int64_t diamonds) {
    if (!count) return;
    // Has to come before addDigits, after which the last child is the new digits.
    count.children().back().animate().to(200ms, {.y = -20, .alpha = 0}).thenRemove();
    addDigits(count, diamonds).set({.y = 20, .alpha = 0}).animate().to(200ms, {.y = 0, .alpha = 1});
}

} // namespace pebpeb
