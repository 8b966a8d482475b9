#include "services/diamond_count.h"

#include "framework/digits.h"
#include "framework/display.h"

namespace pebpeb {

Node drawDiamondCount(Node parent, Point at, std::int64_t diamonds) {
    const Node count = parent.addGroup().at(at);
    setImage(count, "image/ui/diamond_frame.png").scaled(0.5);

    const Node digits = count.addGroup();
    drawNumOld(digits, diamonds, {}, Align::Center, {"book", 12, 0.4});
    placeRight(shrinkToWidth(digits, 50), 36, 0);
    return count;
}

} // namespace pebpeb
