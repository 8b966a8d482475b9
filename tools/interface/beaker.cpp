#include "catalogue/cage_data.h"
#include "catalogue/outlines.h"
#include "families.h"
#include "materials.h"

#include <algorithm>
#include <cmath>

namespace pebpeb::art {
namespace {

using namespace palette;

constexpr Canvas canvas{320, 360, true};

struct Edge {
    OutlineVertex from;
    OutlineVertex to;
};

/// The collision outline fills the picture from its border inwards. These are the edges that creatures can touch.
std::vector<Edge> innerEdges() {
    const auto isInner = [](OutlineVertex vertex) {
        return std::abs(vertex.x) < canvas.width / 2.0 && std::abs(vertex.y) < canvas.height / 2.0;
    };
    ShapeSet outline = physicsData(OutlineKind::cage, beakerNo);
    std::vector<Edge> edges;
    for (const ShapeFixture& piece : outline.get(std::to_string(beakerNo))) {
        for (std::size_t i = 0; i < piece.shape.size(); ++i) {
            const Edge edge{piece.shape[i], piece.shape[(i + 1) % piece.shape.size()]};
            if (isInner(edge.from) && isInner(edge.to)) edges.push_back(edge);
        }
    }
    return edges;
}

/// The room inside the collision outline, around the picture's centre.
Shape cavity() {
    std::vector<Edge> edges = innerEdges();
    std::vector<Point> corners;
    for (OutlineVertex pen = edges.front().from; !edges.empty();) {
        // The nearest edge, since two pieces of the lid do not quite meet.
        const auto gap = [pen](const Edge& edge) { return std::hypot(edge.from.x - pen.x, edge.from.y - pen.y); };
        const auto next = std::ranges::min_element(edges, {}, gap);
        corners.push_back({next->from.x, next->from.y});
        pen = next->to;
        edges.erase(next);
    }
    return polygon(corners, 6);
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
    const Shape outside = rectangle(around({}, canvas.width, canvas.height)) + cavity();
    portfolio.add("image/cage/1", canvas, at(canvas.centre(), pane() + graduation() + wall(outside)));
}

} // namespace pebpeb::art
