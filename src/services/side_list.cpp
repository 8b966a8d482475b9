/*
 * Draws the backing picture of the side list at half size, and ties a new scroll bar to gliding
 * drag options as high as the screen.
 */
#include "services/side_list.h"

#include "framework/display.h"

namespace pebpeb {

void setRankingBase(Node parent) {
    setImage(parent, "image/ui/ranking_base_modeA.png").at(sideListX, 240).scaled(0.5);
}

DragListOptions addSideScrollBar(Node scrollGroup, double bottom, double barBottom) {
    const ScrollBar bar = addScrollBar(scrollGroup, 25, barBottom);
    return {.area = {120, 0, 200, screen.height}, .bottom = bottom, .glide = Glide{}, .bar = bar};
}

} // namespace pebpeb
