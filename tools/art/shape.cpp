/*
 * Builds outlines as SVG path strings. The simpler forms feed the richer ones: a circle is an
 * ellipse, and a star is a polygon through points from polar. Coordinates are written with two
 * decimals, so finer differences are lost.
 */
#include "art/shape.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pebpeb::art {
namespace {

std::string text(Point point) {
    return fmt::format("{:.2f} {:.2f}", point.x, point.y);
}

/// Stops half-way at most, so that neighbouring corners never overlap.
Point towards(Point from, Point to, double distance) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // With a distance of 8 on an edge of 10, the share is capped at 0.5, not 0.8. Coinciding
    // points have no direction, so the result stays at the start instead of dividing by zero.
    const double share = length > 0 ? std::min(distance / length, 0.5) : 0;
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

} // namespace

Shape operator+(const Shape& a, const Shape& b) {
    return {a.data + b.data};
}

Point polar(Point centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    // At 0 degrees the sine is 0 and y shrinks by the radius, which is up; 90 degrees lies to the
    // right.
    return {centre.x + radius * std::sin(radians), centre.y - radius * std::cos(radians)};
}

Shape circle(Point centre, double radius) {
    return ellipse(centre, radius, radius);
}

Shape ellipse(Point centre, double radiusX, double radiusY) {
    // Two half turns are needed, since an SVG arc that ends where it starts draws nothing.
    return {fmt::format("M{0}A{2} 0 1 1 {1}A{2} 0 1 1 {0}Z", text({centre.x - radiusX, centre.y}),
                        text({centre.x + radiusX, centre.y}), text({radiusX, radiusY}))};
}

Shape rectangle(Box box, double cornerRadius) {
    // A 20 by 10 box allows a radius of 5 at most; more would make opposite corners cross.
    const double r = std::clamp(cornerRadius, 0.0, std::min(box.width, box.height) / 2);
    const double right = box.x + box.width;
    const double bottom = box.y + box.height;
    const auto corner = [r](Point from, Point to) {
        return fmt::format("{}A{} 0 0 1 {}", text(from), text({r, r}), text(to));
    };
    return {fmt::format(
        "M{}L{}L{}L{}Z", corner({box.x, box.y + r}, {box.x + r, box.y}), corner({right - r, box.y}, {right, box.y + r}),
        corner({right, bottom - r}, {right - r, bottom}), corner({box.x + r, bottom}, {box.x, bottom - r}))};
}

Shape line(const std::vector<Point>& points) {
    std::string data;
    for (const Point point : points) data += (data.empty() ? "M" : "L") + text(point);
    return {data};
}

Shape polygon(const std::vector<Point>& corners, double rounding) {
    std::string data;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Point corner = corners[i];
        // Adding count before subtracting 1 keeps the unsigned index from wrapping below zero at
        // the first corner, whose predecessor is the last one.
        const Point entry = towards(corner, corners[(i + count - 1) % count], rounding);
        const Point exit = towards(corner, corners[(i + 1) % count], rounding);
        data += (i == 0 ? "M" : "L") + text(entry);
        // Without rounding, entry is the corner itself, so the straight lines suffice.
        if (rounding > 0) data += fmt::format("Q{} {}", text(corner), text(exit));
    }
    return {data + "Z"};
}

Shape star(Point centre, int tips, double outerRadius, double innerRadius, double rounding) {
    std::vector<Point> corners;
    // Five tips give ten corners 36 degrees apart, the even ones on the outer radius.
    for (int i = 0; i < 2 * tips; ++i)
        corners.push_back(polar(centre, i % 2 == 0 ? outerRadius : innerRadius, 180.0 * i / tips));
    return polygon(corners, rounding);
}

Shape twinkle(Point centre, double radius) {
    std::string data = "M" + text(polar(centre, radius, 0));
    // The control points sit half-way between tips at 0.18 of the radius, which pulls each side in
    // towards the centre.
    for (int degrees = 90; degrees <= 360; degrees += 90)
        data += fmt::format("Q{} {}", text(polar(centre, radius * 0.18, degrees - 45)),
                            text(polar(centre, radius, degrees)));
    return {data + "Z"};
}

} // namespace pebpeb::art
