#pragma once

#include <cstdint>

namespace pebpeb {

/// All lengths are in units of the virtual screen, with y growing downwards.
struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr double right() const { return left + width; }
    constexpr double bottom() const { return top + height; }
    constexpr Point centre() const { return {left + width / 2, top + height / 2}; }
    constexpr bool contains(Point p) const { return p.x >= left && p.x <= right() && p.y >= top && p.y <= bottom(); }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// The virtual portrait screen, which the host letterboxes into its window.
inline constexpr Rect screen{0, 0, 320, 480};

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    friend bool operator==(const Color&, const Color&) = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Transform placing(Point position, double degrees, double xScale, double yScale);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;

    bool invertible() const { return a * d != b * c; }
    Transform inverse() const;

    /// The map that applies `inner` first.
    Transform operator*(const Transform& inner) const;
};

/// The smallest rectangle that holds both.
Rect unite(const Rect& first, const Rect& second);
/// What lies in both. Where they do not meet, its width or its height is 0.
Rect overlap(const Rect& first, const Rect& second);

double distance(Point from, Point to);
double toRadians(double degrees);
double toDegrees(double radians);

} // namespace pebpeb
