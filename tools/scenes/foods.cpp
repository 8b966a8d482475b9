/*
 * Draws the five foods around the origin and files them under consecutive numbers. Those numbers
 * are what food() looks up through the Food enum, so the order of the list in drawFoods() must
 * match the enum.
 */
#include "scenes.h"

#include <fmt/core.h>

namespace pebpeb::art::scenes {
namespace {

using namespace palette;

constexpr double lineWidth = 2.4;

// Each food is drawn upright around the origin, and is as plump as it can be, since it collides as a circle.

Svg leaf() {
    const Shape stalk = line({{0, 17}, {0, 25}});
    return stroke(stalk, ink, 4) +
           outlined({"M0 -26C10 -18 17 -8 17 3C17 13 9 19 0 19C-9 19 -17 13 -17 3C-17 -8 -10 -18 0 -26Z"},
                    shaded(green), lineWidth) +
           stroke({"M0 18V-15M0 11L9 4M0 11L-9 4M0 1L8 -6M0 1L-8 -6"}, darker(green, 0.4), 1.8);
}

Svg meat() {
    // One end of the bone; a half turn gives the other. Both reach in to 12 from the middle, and
    // the roast, drawn later, begins at 14 and covers the joins.
    const Svg knuckle = outlined({"M-3 -12V-17A4 4 0 1 1 0 -22A4 4 0 1 1 3 -17V-12Z"}, white, lineWidth);
    const Colour roast{0xd4622f};
    return knuckle + at({}, knuckle, 1, 180) + outlined(rectangle({-16, -14, 32, 28}, 12), shaded(roast), lineWidth) +
           stroke({"M2 -7H10M3 0H12M2 7H10"}, darker(roast, 0.45), 2) + stroke({"M-9 -5Q-11 0 -9 5"}, white, 2.8, 0.65);
}

Svg candy() {
    const Svg twist = outlined({"M0 -9L-10 -20Q-6 -25 -3 -22Q0 -26 3 -22Q6 -25 10 -20Z"}, shaded(yellow), lineWidth);
    const Shape sweet = circle({}, 14.5);
    // The sweet's outline comes last, over the twists' inner ends and the edge of the fill.
    return twist + at({}, twist, 1, 180) + fill(sweet, shaded(Colour{0xff6fa5})) +
           stroke({"M0 0A2.5 2.5 0 0 1 -4 -2A5.5 5.5 0 0 1 6 -2A8 8 0 0 1 -9 4"}, white, 3) +
           stroke(sweet, ink, lineWidth);
}

Svg metal() {
    const Colour steel{0xa4b3c6};
    const Shape nut = star({}, 3, 22, 22, 3);
    return outlined(nut + circle({}, 8), linear({{0, white}, {0.45, steel}, {1, darker(steel, 0.3)}}, {0, 0}, {1, 1}),
                    lineWidth) +
           stroke(circle({}, 13), darker(steel, 0.35), 1.5) + fill(twinkle({-11, -10}, 6), white);
}

Svg medicine() {
    // The corner radius is half the width of 25, so the ends are half circles. They begin at -23 +
    // 12.5 = -10.5, where the blue cap's arc starts too.
    const Shape capsule = rectangle({-12.5, -23, 25, 46}, 12.5);
    return fill(capsule, shaded(Colour{0xf4f7ff})) +
           outlined({"M-12.5 0V-10.5A12.5 12.5 0 0 1 12.5 -10.5V0Z"}, shaded(blue), lineWidth) +
           stroke({"M0 6.5V15.5M-4.5 11H4.5"}, green, 3.4) + stroke({"M-7 -6V-11Q-7 -15 -3 -17"}, white, 2.6, 0.8) +
           stroke(capsule, ink, lineWidth);
}

} // namespace

void drawFoods(Portfolio& portfolio) {
    const Canvas canvas{48, 48, true};
    // Turning also makes room: the leaf's tip is 26 from the middle, beyond the 24 of an upright
    // canvas, but at 45 degrees it lies about 18.4 along each axis.
    const auto tilted = [](const Svg& food) { return at({}, food, 1, 45); };
    int number = 0;
    // The number is raised before use, so the leaf becomes image/food/1 and the medicine
    // image/food/5.
    for (const Svg& food : {tilted(leaf()), tilted(meat()), tilted(candy()), metal(), tilted(medicine())})
        portfolio.add(fmt::format("image/food/{}", ++number), canvas, at(canvas.centre(), food));
}

} // namespace pebpeb::art::scenes
