// The pieces that the game sets around a white rectangle to make a speech balloon.

#include "families.h"

namespace pebpeb::art {

void drawBalloon(Portfolio& portfolio) {
    constexpr double lineWidth = 4;

    // Corner and edge are cut from the same body, so that their lines meet.
    const Svg body = outlined(rectangle({3, 3, 200, 200}, 26), palette::white, lineWidth);
    portfolio.add("image/navi/bl2_1", {46, 44}, at({0, 0.2}, body));
    portfolio.add("image/navi/bl2_2", {20, 40}, at({0, -80}, body));

    // The pointer lies over the lower right corner: it covers that corner's line and starts and ends on it.
    const Shape sides{"M23.2 7.2Q25 22 36.5 32.5Q20 32 5.2 25.8"};
    portfolio.add("image/navi/bl2_3", {40, 36},
                  fill(sides + Shape{"L4 6Z"}, palette::white) + stroke(sides, palette::ink, lineWidth));
}

} // namespace pebpeb::art
