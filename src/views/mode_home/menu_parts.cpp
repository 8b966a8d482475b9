/*
 * Shifts a node by the offset at once and animates it back, returning the animation for callers to
 * extend.
 */
#include "views/mode_home/menu_parts.h"

namespace pebpeb::mode_home {

Animation slideIn(Node node, Point offset, Millis duration) {
    const Point place = node.position();
    node.at(place.x + offset.x, place.y + offset.y);
    return node.animate().to(duration, {.x = place.x, .y = place.y}, Ease::OutExpo);
}

} // namespace pebpeb::mode_home
