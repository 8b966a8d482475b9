#include "views/mode_home/menu_parts.h"

namespace pebpeb::mode_home {

void addShade(Node parent) {
    parent.addRect(screen, {70, 30, 120, 140});
}

Animation slideIn(Node node, Point offset, Millis duration) {
    const Point place = node.position();
    node.at(place.x + offset.x, place.y + offset.y);
    return node.animate().to(duration, {.x = place.x, .y = place.y}, Ease::OutExpo);
}

} // namespace pebpeb::mode_home
