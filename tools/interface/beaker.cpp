#include "families.h"
#include "materials.h"

namespace pebpeb::art {
namespace {

using namespace palette;

/// The inner edge of container 1's collision outline, around the picture's centre.
Shape cavity() {
    return polygon({{-59, -147},
                    {93, -147},
                    {112, -129},
                    {97, -98},
                    {97, 114},
                    {91, 124},
                    {-96, 124},
                    {-99, 112},
                    {-99, -79},
                    {-105, -96},
                    {-123, -102},
                    {-123, -119},
                    {-105, -135}},
                   6);
}

/// The wall lies wholly outside the cavity, so that creatures rest against it and never overlap it.
Svg wall(const Shape& outside) {
    const Shape foot = rectangle({-106, 104, 210, 35}, 14);
    const Colour glass = lighter(ice, 0.62);
    return clipped(outside, fill(ellipse({0, 139}, 116, 6), ink, 0.25) + stroke(cavity(), ink, 17) +
                                stroke(foot, ink, 3.4) + fill(foot, vertical(glass, lighter(ice, 0.2))) +
                                stroke(cavity(), glass, 13.6) + stroke(cavity(), white, 7) +
                                stroke(cavity(), mix(ink, blue, 0.35), 2.4) +
                                stroke(Shape{"M-88 134.5H-30M-22 134.5H-14"}, white, 1.8, 0.9));
}

Svg graduation() {
    const Colour paint = darker(blue, 0.25);
    Svg marks;
    for (int step = 1; step <= 16; ++step) {
        const double y = 124 - step * 12.0;
        const bool numbered = step % 4 == 0;
        marks += stroke(line({{numbered ? 74.0 : 82.0, y}, {90, y}}), paint, 1.4);
        if (numbered) marks += legend(std::to_string(step * 25), {62, y}, 8, paint);
    }
    return faded(0.55, marks);
}

Svg pane() {
    return fill(cavity(),
                linear({{0, ice, 0.4}, {0.2, white, 0.22}, {0.7, white, 0.14}, {1, ice, 0.42}}, {0, 0}, {1, 0})) +
           stroke(Shape{"M-88 -68V62M-88 74V86"}, white, 6, 0.55) + stroke(Shape{"M-79 -62V0"}, white, 2, 0.45);
}

} // namespace

void drawBeaker(Portfolio& portfolio) {
    const Canvas canvas{320, 360, true};
    const Shape outside = rectangle(around({}, canvas.width, canvas.height)) + cavity();
    portfolio.add("image/cage/1", canvas, at(canvas.centre(), pane() + graduation() + wall(outside)));
}

} // namespace pebpeb::art
