#pragma once

#include "engine/node.h"

#include <variant>

namespace pebpeb {

/// What a `Node` stands for. Only the stage and the handles see it.
struct NodeData {
    struct Group {
        std::optional<Rect> clip;
    };
    /// A plain picture is a sequence of one.
    struct Pictures {
        std::vector<const Picture*> frames;
        std::size_t shown = 0;

        const Picture& current() const { return *frames[shown]; }
    };
    struct Rectangle {
        Size size;
    };
    struct Polygon {
        std::vector<Point> corners;
    };
    struct Text {
        Lettering lettering;
        Size size;
    };
    using Content = std::variant<Group, Pictures, Rectangle, Polygon, Text>;

    Content content;
    Node self;
    NodeData* parent = nullptr;
    std::vector<NodeData*> children;

    Point position;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    Color color;
    std::optional<Point> restScale;

    TouchListener touch;
    TapListener tap;
    std::vector<std::shared_ptr<const void>> owned;

    Transform toParent() const { return Transform::placing(position, rotation, xScale, yScale); }
    bool shows() const { return visible && alpha > 0; }
    /// Nothing for a group that holds nothing with an extent.
    std::optional<Rect> bounds() const;

    void attachTo(NodeData& newParent);
    void detach();
};

} // namespace pebpeb
