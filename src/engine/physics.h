#pragma once

#include "engine/node.h"

#include <span>
#include <variant>

namespace pebpeb {

/// Two fixtures meet when each one's category is in the other's mask.
struct CollisionMask {
    std::uint16_t category = 1;
    std::uint16_t mask = 0xffff;
};

/// One solid part of a body, in screen units around its node's centre. The node's scale does not touch it.
struct Fixture {
    struct Circle {
        double radius = 0;
    };
    /// Convex, with 3 to 8 corners.
    using Polygon = std::vector<Point>;

    std::variant<Circle, Polygon> shape;
    double density = 1;
    double friction = 0.3;
    double bounce = 0;
    CollisionMask filter;
};

enum class BodyType { Static, Dynamic };

/// Rigid bodies that carry nodes. A body ends with its node, and follows when the game moves the node itself.
/// The nodes' parents must lie at the screen's origin, unscaled.
class Physics {
public:
    Physics();
    ~Physics();

    /// Begins a new, empty world. Gravity is in metres per second squared.
    void start(double unitsPerMetre, Point gravity);
    void stop();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool paused() const { return paused_; }

    /// Replaces the body that the node has.
    void addBody(Node node, BodyType type, std::span<const Fixture> fixtures);
    void removeBody(Node node);
    std::size_t bodyCount() const;

    /// Units per second.
    Point linearVelocity(Node node) const;
    void setLinearVelocity(Node node, Point velocity);
    /// Degrees per second.
    void setAngularVelocity(Node node, double velocity);
    /// Newtons, at the body's centre, for the next step.
    void applyForce(Node node, Point force);

    /// Moves the world on by one frame.
    void advance();

private:
    struct World;
    std::unique_ptr<World> world_;
    bool paused_ = false;
};

} // namespace pebpeb
