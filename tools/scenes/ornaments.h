#pragma once

#include "art/svg.h"

#include <initializer_list>

namespace pebpeb::art::scenes {

struct Spot {
    Point centre;
    double radius = 0;
};

struct Letter {
    /// The lines of the pen, around the origin.
    Shape strokes;
    Colour colour;
    Point centre;
    double degrees = 0;
};

Svg twinkles(std::initializer_list<Spot> spots, Colour colour, double opacity = 1);
Svg bubbles(std::initializer_list<Spot> spots, Colour colour);
/// Scraps of coloured paper, strewn evenly over the area.
Svg confetti(Box area, int count);
/// The soft shadow of something that stands on the ground.
Svg groundShadow(Point centre, double halfWidth, double opacity = 0.3);
/// A row of dots along the shape.
Svg dotted(const Shape& shape, Colour colour, double width);
/// A word whose letters each have their own colour and tilt, on one white border like a sticker.
/// The border also runs round the lines of `spare`, which leaves room for marks to be drawn there.
Svg sticker(std::initializer_list<Letter> letters, double penWidth, const Shape& spare = {});

} // namespace pebpeb::art::scenes
