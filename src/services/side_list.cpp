#include "services/side_list.h"

#include "framework/display.h"

namespace pebpeb {

void setRankingBase(Node parent) {
    setImage(parent, "image/ui/ranking_base_modeA.png").at(sideListX, 240).scaled(0.5);
}

DragListOptions addSideScrollBar(Node scrollGroup, double bottom, double barBottom) {
    constexpr double barTop = 25;
    const Node bar = setImage(scrollGroup, "image/ui/ranking_scrollbar.png").at(315, barTop).scaled(0.5);
    return {.area = {120, 0, 200, screen.height}, .bottom = bottom, .glide = Glide{}, .bar = {bar, barTop, barBottom}};
}

} // namespace pebpeb
