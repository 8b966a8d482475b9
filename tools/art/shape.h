#pragma once

#include <string>
#include <vector>

namespace pebpeb::art {

/// In pixels, with y pointing down.
struct Point {
    double x = 0;
    double y = 0;
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Point centre() const { return {x + width / 2, y + height / 2}; }
    Box inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    Box moved(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
};

/// An outline as SVG path data. A free form is written `Shape{"M0 0 Q..."}`.
struct Shape {
    std::string data;
};

/// Both outlines as one shape. Where one lies inside the other, it is a hole.
Shape operator+(const Shape& a, const Shape& b);

/// The point at `radius` from the centre, `degrees` clockwise from straight up.
Point polar(Point centre, double radius, double degrees);

Shape circle(Point centre, double radius);
Shape ellipse(Point centre, double radiusX, double radiusY);
Shape rectangle(Box box, double cornerRadius = 0);
/// An open line through the points.
Shape line(const std::vector<Point>& points);
/// A closed outline whose corners are rounded off, starting `rounding` away from each.
Shape polygon(const std::vector<Point>& corners, double rounding = 0);
/// A star with one tip pointing up.
Shape star(Point centre, int tips, double outerRadius, double innerRadius, double rounding = 0);
/// A four-pointed twinkle with hollow sides.
Shape twinkle(Point centre, double radius);

} // namespace pebpeb::art
