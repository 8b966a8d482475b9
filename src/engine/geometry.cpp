/*
 * Builds, combines and inverts the affine maps that carry points between nested coordinate
 * systems, and joins or intersects upright rectangles. The functions keep no state, and products
 * read right to left: `outer * inner` takes a point through `inner` first.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pebpeb {

Transform Transform::placing(Point position, double degrees, double xScale, double yScale) {
    // Without a turn the cross terms are exactly 0, so upright things pick up no rounding from
    // sine and cosine.
    if (degrees == 0) return {xScale, 0, 0, yScale, position.x, position.y};
    const double sine = std::sin(toRadians(degrees));
    const double cosine = std::cos(toRadians(degrees));
    return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, position.x, position.y};
}

Rect Transform::apply(const Rect& rect) const {
    // Absolute values add up the reach of both edges: 10 by 4, turned by 90 degrees, becomes about
    // 4 by 10.
    return Rect::around(apply(rect.centre()), {std::abs(a) * rect.width + std::abs(c) * rect.height,
                                               std::abs(b) * rect.width + std::abs(d) * rect.height});
}

Transform Transform::inverse() const {
    const double det = a * d - b * c;
    // Needs `invertible()`: a scale of 0 on either axis makes the determinant 0.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Transform Transform::operator*(const Transform& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Rect unite(const Rect& first, const Rect& second) {
    const double left = std::min(first.left, second.left);
    const double top = std::min(first.top, second.top);
    return {left, top, std::max(first.right(), second.right()) - left, std::max(first.bottom(), second.bottom()) - top};
}

Rect overlap(const Rect& first, const Rect& second) {
    const double left = std::max(first.left, second.left);
    const double top = std::max(first.top, second.top);
    // Spans 0 to 10 and 15 to 20 give 10 - 15 = -5, raised to 0.
    return {left, top, std::max(std::min(first.right(), second.right()) - left, 0.0),
            std::max(std::min(first.bottom(), second.bottom()) - top, 0.0)};
}

double distance(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

} // namespace pebpeb
