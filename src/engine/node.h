#pragma once

#include "engine/animation.h"
#include "engine/events.h"
#include "engine/graphics.h"
#include "engine/timer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pebpeb {

class Stage;
struct NodeData;

/// Both answer whether they consumed the event.
using TouchListener = std::function<bool(const Touch&)>;
using TapListener = std::function<bool(const Tap&)>;

/// A handle to one object of the display tree: a group, picture, clip, rectangle, polygon or text.
///
/// Handles are cheap to copy and know whether their node is alive. Through a dead or empty one nothing changes,
/// every measure is 0 and every new child is dead too. Setters return the handle, so that calls chain.
class Node {
public:
    Node() = default;

    bool alive() const { return data() != nullptr; }
    explicit operator bool() const { return alive(); }
    friend bool operator==(const Node&, const Node&) = default;

    // New children. Each lies on top of its siblings, centred on the origin unless it is given a place.

    Node addGroup() const;
    /// Dead when the file cannot be read.
    Node addPicture(const std::string& path) const;
    Node addPicture(std::shared_ptr<const Picture> inMemory) const;
    /// An image sequence, showing its first picture.
    Node addClip(const std::vector<std::string>& paths) const;
    Node addRect(const Rect& rect, Color color) const;
    /// Every corner must be visible from the first.
    Node addPolygon(std::vector<Point> corners, Color color) const;
    Node addText(Lettering lettering, Color color) const;

    // The tree.

    Node parent() const;
    /// A snapshot, bottom to top.
    std::vector<Node> children() const;
    std::size_t childCount() const;
    /// Moves `child` here, on top, keeping its own coordinates.
    void insert(Node child) const;
    Node toFront() const;
    Node toBack() const;
    /// Ends the node with its children, listeners, transitions, timers, body and what it owns.
    void remove() const;
    void removeChildren() const;

    // Place and look. A node's position is its centre, or a group's origin, in its parent's coordinates.

    Node set(const Pose& pose) const;
    Node at(double x, double y) const { return set({.x = x, .y = y}); }
    Node at(Point point) const { return at(point.x, point.y); }
    Node scaled(double scale) const { return set({.scale = scale}); }
    Node setVisible(bool visible) const;
    /// The fill of a shape or text, or the tint of a picture.
    Node setColor(Color color) const;
    /// Shows picture `frame` of a clip, counted from 1.
    Node showFrame(int frame) const;
    Node setText(std::string text) const;
    /// Hides whatever this group holds outside `area`, from the eye and from touches.
    Node clipTo(const Rect& area) const;

    double x() const;
    double y() const;
    Point position() const { return {x(), y()}; }
    double xScale() const;
    double yScale() const;
    double alpha() const;
    double rotation() const;
    /// All of the above.
    Pose pose() const;
    bool visible() const;
    Color color() const;
    /// The path of the picture now shown; empty for other nodes.
    std::string_view picture() const;
    /// Empty for all but texts.
    std::string_view text() const;

    /// What the node covers in its own coordinates, before its scale and rotation. A group covers its children.
    Rect bounds() const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    double shownWidth() const;
    double shownHeight() const;
    /// The map from the node's own coordinates to the screen's.
    Transform toScreen() const;
    Rect boundsOnScreen() const { return toScreen().apply(bounds()); }

    /// The scale that a moving node counts as its own, and to which a button's bounce returns.
    std::optional<Point> restScale() const;
    Node setRestScale(Point scale) const;

    // Input. A node has one listener of each kind: a new one replaces it, an empty one removes it.

    Node onTouch(TouchListener listener) const;
    Node onTap(TapListener listener) const;
    /// Consumes every touch and tap that reaches it.
    Node swallowInput() const;
    /// Claims the rest of the present touch, wherever the finger goes.
    void takeFocus() const;
    void releaseFocus() const;
    bool hasFocus() const;

    // Time. All of it ends with the node.

    Animation animate() const;
    void cancelTransitions() const;
    void pauseTransitions() const;
    void resumeTransitions() const;
    Timer after(Millis delay, Callback callback) const;
    Timer every(Millis period, Callback callback) const;
    Timer everyFrame(Callback callback) const;

    /// Wraps a callback so that it does nothing once this node is gone.
    template <class Function>
    auto whileAlive(Function function) const {
        return [node = *this, function = std::move(function)](auto&&... arguments) {
            if (node.alive()) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Makes an object that lives as long as this node, and to the end of the frame in which the node is removed.
    /// The listeners, transitions and timers of the node and its children may therefore capture its `this`.
    template <class T, class... Arguments>
    std::shared_ptr<T> own(Arguments&&... arguments) const {
        auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        keep(object);
        return object;
    }

private:
    friend class Stage;

    Node(Stage* stage, std::uint32_t index, std::uint32_t generation)
        : stage_(stage), index_(index), generation_(generation) {}

    NodeData* data() const;
    void keep(std::shared_ptr<const void> object) const;

    Stage* stage_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace pebpeb
