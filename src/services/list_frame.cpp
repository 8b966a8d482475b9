/*
 * Draws the paper and the two bars around a scrolling list, and sets the limits between which the
 * list moves.
 */
#include "services/list_frame.h"

#include "framework/display.h"
#include "services/diamond_count.h"

namespace pebpeb {
namespace {

constexpr Color cream{255, 253, 206};

Node addBar(Node parent, const std::string& path) {
    const Node bar = setImage(parent, path);
    // The factor fits the picture to the screen's width: one twice as wide is scaled by 0.5.
    return bar.scaled(screen.width / bar.width()).swallowInput();
}

} // namespace

void addListPaper(Node parent) {
    parent.addRect(screen, cream);
}

DragListOptions addListScrollBar(Node scrollGroup, Glide glide) {
    return {.top = popDefYdef, .bottom = 432, .glide = glide, .bar = addScrollBar(scrollGroup, 95, 409)};
}

void addListBars(Node parent, const std::string& stem) {
    const Node top = addBar(parent, stem + "_top.png");
    // Half the height as shown, after scaling, brings the bar's upper edge to y 0.
    top.at(screen.centre().x, top.shownHeight() / 2);
    placeBottomRight(addBar(parent, stem + "_bottom.png"), {screen.right(), screen.bottom()});
}

void drawBarBalance(Node parent, std::int64_t diamonds) {
    drawDiamondDigits(parent, diamonds).at(276, 35);
}

} // namespace pebpeb
