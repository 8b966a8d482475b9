#pragma once

#include "art/portfolio.h"
#include "face.h"
#include "props.h"

namespace pebpeb::art {

/// One creature in one frame, waiting to be dressed: its collision shape, its expression and its place in the motion.
/// Everything is drawn around the origin of the collision shape.
class Figure {
public:
    Figure(int no, int frame);

    /// The canvas on which the body fills the part that takes touches.
    Canvas canvas() const;

    int frame() const { return frame_; }
    /// From -1 to 1, and 0 in the first frame: how far whatever flaps, flickers or sways has gone.
    double swing() const;

    /// The collision shape, with its corners rounded off.
    Shape shape(double rounding = 14) const;
    /// The collision shape as a glossy body.
    Svg body(const Paint& paint, const Svg& markings = {}, double rounding = 14) const;
    Svg face(Point between, double scale = 1, const Face& features = {}) const;
    Svg mouth(Point between, double scale, Mouth kind) const;

private:
    Svg highlight() const;

    int frame_;
    /// Empty for a round body.
    std::vector<Point> corners_;
    Box bounds_;
};

} // namespace pebpeb::art
