/*
 * Builds the SVG text of the parts that the creatures share. Each function returns complete markup
 * and keeps no state, and callers join the results with +, so whatever comes later in the text
 * lies on top. Some functions give a shape its paint and ink, others wrap content in a mirror
 * image or a turn, and small props such as leaves and flames pass through standing, which scales a
 * drawing 10 high to the requested size.
 */
#include "props.h"

#include <fmt/core.h>

#include <cmath>

namespace pebpeb::art {

using namespace palette;

namespace {

constexpr double bodyLine = 2.7;
constexpr double pieceLine = 2;

Paint lightAndShade() {
    constexpr Colour shade{0x501830};
    // Both middle stops are fully transparent but keep the colour of their own side, so the
    // highlight and the shade each fade out without tinting the other.
    return radial({{0, white, 0.42}, {0.45, white, 0}, {0.58, shade, 0}, {1, shade, 0.26}}, {0.36, 0.28}, 0.82);
}

/// A prop that is drawn 10 high keeps the same ink line at every size.
Svg standing(const Shape& shape, const Paint& paint, const Svg& detail, Point foot, double height, double degrees) {
    // At height 20 the scale is 2 and the line is drawn 0.9 wide, which comes out as 1.8. The
    // strokes in detail do grow with the prop. A height of 0 would divide by zero.
    const double scale = height / 10;
    return at(foot, fill(shape, paint) + detail + inked(shape, 1.8 / scale), scale, degrees);
}

} // namespace

Svg solid(const Shape& shape, const Paint& paint, const Svg& markings) {
    const Svg inside = markings.empty() ? "" : clipped(shape, markings);
    // The shading lies over the markings, so they curve with the surface, and the ink comes last
    // to cover the clipped edge.
    return fill(shape, paint) + inside + fill(shape, lightAndShade()) + inked(shape, bodyLine);
}

Svg piece(const Shape& shape, Colour colour) {
    return outlined(shape, vertical(lighter(colour, 0.2), darker(colour, 0.08)), pieceLine);
}

Svg limb(const Shape& path, Colour colour, double width) {
    // The ink stroke is 4 wider than the colour, which leaves 2 showing on each side.
    return inked(path, width + 2 * pieceLine) + stroke(path, colour, width);
}

Svg inked(const Shape& path, double width) {
    return stroke(path, ink, width);
}

Svg dots(const std::vector<Point>& centres, double radius, Colour colour, double opacity) {
    Shape all;
    // One joined shape is filled once, so overlapping dots do not add up their opacity.
    for (const Point centre : centres) all = all + circle(centre, radius);
    return fill(all, colour, opacity);
}

Svg band(double top, double bottom, Colour colour) {
    return fill(rectangle({-100, top, 200, bottom - top}), colour);
}

Svg patch(const Shape& shape, Colour colour) {
    return outlined(shape, colour, 1.6);
}

Svg mirrored(const Svg& content) {
    return transformed("scale(-1 1)", content);
}

Svg both(const Svg& content) {
    return mirrored(content) + content;
}

Svg around(int count, const Svg& content, double degrees) {
    Svg copies;
    // 360.0 keeps the division exact: 14 copies are about 25.7 degrees apart. A count of 0 gives
    // empty markup.
    for (int i = 0; i < count; ++i) copies += turned({}, degrees + 360.0 * i / count, content);
    return copies;
}

Svg turned(Point pivot, double degrees, const Svg& content) {
    return transformed(fmt::format("rotate({:g} {:g} {:g})", degrees, pivot.x, pivot.y), content);
}

Shape scalloped(Point centre, double radiusX, double radiusY, int scallops, double roundness) {
    const auto notch = [&](int index) {
        const Point direction = polar({}, 1, 360 * (index + 0.5) / scallops);
        return Point{centre.x + direction.x * radiusX, centre.y + direction.y * radiusY};
    };
    std::string data = fmt::format("M{:.2f} {:.2f}", notch(0).x, notch(0).y);
    // The last notch lies a full turn after the first, so the outline closes on its starting
    // point.
    for (int i = 1; i <= scallops; ++i) {
        const Point from = notch(i - 1);
        const Point to = notch(i);
        // An arc needs a radius of at least half the distance it spans, so roundness has effect up
        // to 0.58 / 0.5 = 1.16. Blossom's 1.15 gives nearly full half circles.
        const double radius = 0.58 * std::hypot(to.x - from.x, to.y - from.y) / roundness;
        data += fmt::format("A{0:.2f} {0:.2f} 0 0 1 {1:.2f} {2:.2f}", radius, to.x, to.y);
    }
    return {data + "Z"};
}

Shape heart(Point centre, double radius) {
    const auto point = [&](double x, double y) {
        return fmt::format("{:.2f} {:.2f} ", centre.x + x * radius, centre.y + y * radius);
    };
    return {"M" + point(0, 0.9) + "C" + point(-1.7, -0.2) + point(-0.6, -1.4) + point(0, -0.45) + "C" +
            point(0.6, -1.4) + point(1.7, -0.2) + point(0, 0.9) + "Z"};
}

Svg leaf(Point foot, double length, double degrees, Colour colour) {
    const Svg vein = stroke({"M0 -0.5V-7"}, darker(colour, 0.3), 0.6);
    return standing({"M0 0C-4.4 -2 -3.8 -7 0 -10C3.8 -7 4.4 -2 0 0Z"}, vertical(lighter(colour, 0.3), colour), vein,
                    foot, length, degrees);
}

Svg horn(Point foot, double length, double degrees, Colour colour) {
    const Svg rings = stroke({"M-2.6 -3.2Q0 -2.2 2.6 -3.2M-1.7 -6Q0 -5.3 1.7 -6"}, darker(colour, 0.25), 0.6);
    return standing({"M-3.4 0Q-3 -6 0 -10Q3 -6 3.4 0Q0 1.4 -3.4 0Z"}, vertical(lighter(colour, 0.4), colour), rings,
                    foot, length, degrees);
}

Svg flame(Point foot, double height, double degrees) {
    const Svg core = fill({"M0 -0.8C-2.6 -1 -2 -3.6 0 -5.6C2 -3.6 2.6 -1 0 -0.8Z"}, cream);
    return standing({"M0 0C-5.4 0 -4 -5 -1.6 -7Q-0.4 -8.2 0.2 -10C2.4 -7.6 6.4 0 0 0Z"}, vertical(red, yellow), core,
                    foot, height, degrees);
}

Svg steam(Point foot, double height, double degrees) {
    const Shape wisp{"M0 0C-4 -3.5 4 -6 0 -10"};
    const double scale = height / 10;
    // An open wisp cannot go through standing, which would fill it, so the widths are divided by
    // the scale here.
    return at(foot, stroke(wisp, Colour{0x9c8f94}, 4.4 / scale) + stroke(wisp, white, 2.6 / scale), scale, degrees);
}

Svg sparkle(Point centre, double radius, Colour colour) {
    return stroke(twinkle(centre, radius), darker(colour, 0.45), 1.6, 0.7) + fill(twinkle(centre, radius), colour);
}

Svg bubble(Point centre, double radius) {
    const Shape skin = circle(centre, radius);
    return fill(skin, Colour{0xdff6ff}, 0.85) + stroke(skin, Colour{0x3f8fc8}, 1.1) +
           fill(circle(polar(centre, radius * 0.4, -40), radius * 0.28), white);
}

Svg blossom(Point centre, double radius, Colour colour) {
    return outlined(scalloped(centre, radius * 0.68, radius * 0.68, 5, 1.15), colour, 1.4) +
           fill(circle(centre, radius * 0.3), gold);
}

Svg lightning(Point centre, double height, double degrees) {
    return standing({"M0 -5H3L1 -1H3.4L-2 5L-0.6 0.6H-3Z"}, yellow, {}, centre, height, degrees);
}

Svg snout(Point centre, double radius, Colour colour) {
    const Svg nostrils = both(fill(ellipse({radius * 0.36, 0}, radius * 0.15, radius * 0.27), darker(colour, 0.65)));
    // The nostrils are mirrored around x 0 before the move; at radius 10 they lie 3.6 either side
    // of the centre.
    return piece(ellipse(centre, radius, radius * 0.7), colour) + at(centre, nostrils);
}

} // namespace pebpeb::art
