#pragma once

#include "art/colour.h"
#include "art/shape.h"

#include <string>
#include <string_view>
#include <vector>

namespace pebpeb::art {

/// A run of SVG elements that carries its own definitions. `a + b` draws b over a.
using Svg = std::string;

/// A colour or a gradient.
struct Paint {
    Paint(Colour colour) : value(hex(colour)) {}
    Paint(std::string reference, Svg gradient) : value(std::move(reference)), definition(std::move(gradient)) {}

    std::string value;
    Svg definition;
};

struct Stop {
    double offset = 0;
    Colour colour;
    double opacity = 1;
};

/// Gradients are laid out in shares of the painted shape's bounds: {0, 0} is its top left, {1, 1} its bottom right.
Paint linear(const std::vector<Stop>& stops, Point from = {0, 0}, Point to = {0, 1});
Paint radial(const std::vector<Stop>& stops, Point centre = {0.5, 0.5}, double radius = 0.5);
Paint vertical(Colour top, Colour bottom);
/// The colour on a round body lit from the upper left.
Paint shaded(Colour colour);

Svg fill(const Shape& shape, const Paint& paint, double opacity = 1);
/// A line with round ends and corners.
Svg stroke(const Shape& shape, const Paint& paint, double width, double opacity = 1);
/// The filled shape with an ink line along its edge.
Svg outlined(const Shape& shape, const Paint& paint, double lineWidth = 3);
/// The one highlight of a round body: a tilted white oval.
Svg gloss(Point centre, double radius, double opacity = 0.75);
/// A disc of light that fades to nothing at its rim.
Svg glow(Point centre, double radius, Colour colour, double opacity = 1);
/// Wedges of light that fan out from the centre and fade towards `radius`.
Svg sunburst(Point centre, double radius, int rays, Colour colour, double opacity = 1);

/// Moves the content's origin to `position`, scaled and turned clockwise about that origin.
Svg at(Point position, const Svg& content, double scale = 1, double degrees = 0);
Svg transformed(std::string_view transform, const Svg& content);
Svg faded(double opacity, const Svg& content);
Svg blurred(double deviation, const Svg& content);
Svg clipped(const Shape& window, const Svg& content);
/// Another drawing, such as "image/chara/1_2", fitted into the box.
Svg embedded(std::string_view name, Box box);

} // namespace pebpeb::art
