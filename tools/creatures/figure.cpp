#include "figure.h"

#include "catalogue/chara_data.h"
#include "catalogue/outlines.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pebpeb::art {
namespace {

/// A touch counts within this share of a picture's size from its centre.
constexpr double touchReach = 0.35;

using Edge = std::pair<OutlineVertex, OutlineVertex>;

/// Two fixtures run along the edge that they share in opposite directions, so what does not cancel out is the rim.
std::vector<Edge> rimOf(int no) {
    std::vector<Edge> edges;
    ShapeSet outline = physicsData(OutlineKind::chara, no);
    for (const ShapeFixture& fixture : outline.get(std::to_string(no))) {
        for (std::size_t i = 0; i < fixture.shape.size(); ++i) {
            const OutlineVertex from = fixture.shape[i];
            const OutlineVertex to = fixture.shape[(i + 1) % fixture.shape.size()];
            if (std::erase(edges, Edge{to, from}) == 0) edges.emplace_back(from, to);
        }
    }
    return edges;
}

std::vector<Point> cornersOf(int no) {
    const std::vector<Edge> rim = rimOf(no);
    std::vector<Point> corners;
    for (auto edge = rim.begin(); edge != rim.end() && corners.size() < rim.size();
         edge = std::ranges::find(rim, edge->second, &Edge::first)) {
        corners.push_back({edge->first.x, edge->first.y});
    }
    return corners;
}

Box boundsOf(int no, const std::vector<Point>& corners) {
    if (corners.empty()) return Box{}.inset(-charaData(no).radiusSet.value());
    const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

/// A picture is placed by its centre, so the canvas is as long on the body's short side as on its long one.
int canvasLength(double from, double length) {
    return static_cast<int>(std::ceil(std::max(-from, from + length) / touchReach));
}

} // namespace

Figure::Figure(int no, int frame) : frame_(frame), corners_(cornersOf(no)), bounds_(boundsOf(no, corners_)) {}

Canvas Figure::canvas() const {
    return {canvasLength(bounds_.x, bounds_.width), canvasLength(bounds_.y, bounds_.height), true};
}

double Figure::swing() const {
    constexpr std::array swings{0.0, 1.0, -1.0, -0.5, 0.5, 1.0};
    return swings.at(frame_ - 1);
}

Shape Figure::shape(double rounding) const {
    return corners_.empty() ? circle({}, bounds_.width / 2) : polygon(corners_, rounding);
}

Svg Figure::body(const Paint& paint, const Svg& markings, double rounding) const {
    return solid(shape(rounding), paint, markings + highlight());
}

Svg Figure::face(Point between, double scale, const Face& features) const {
    return at(between, drawFace(features, frame_), scale);
}

Svg Figure::mouth(Point between, double scale, Mouth kind) const {
    return at(between, drawMouth(kind, frame_), scale);
}

Svg Figure::highlight() const {
    const Point centre = bounds_.centre();
    return gloss({centre.x - 0.21 * bounds_.width, centre.y - 0.29 * bounds_.height},
                 0.12 * std::min(bounds_.width, bounds_.height));
}

} // namespace pebpeb::art
