/*
 * Runs a Box2D world and lets its bodies carry nodes. In each `advance` bodies of dead nodes go
 * first, then nodes that the game has moved pass their place to the world, then the world steps
 * and the results are written back to the nodes. Box2D works in metres and radians with single
 * precision, so lengths and angles are converted on the way in and out. Until `start` has made a
 * world, and after `stop`, the calls here have no effect or answer with zero.
 */
#include "engine/physics.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace pebpeb {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

struct Body {
    Node node;
    // Owned by the Box2D world; this entry and the body are removed together in `destroyIf`.
    b2Body* body;
    /// The node's place as the world last knew it. A difference means that the game has moved the node.
    Point position;
    double rotation;
};

float angleOf(double degrees) {
    return static_cast<float>(toRadians(degrees));
}

/// Bodies of several pieces that begin inside each other would hook together and tremble for ever, with some pieces
/// pushing them apart and others back. This ignores the latter.
class Untangler : public b2ContactListener {
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const b2Body& first = *contact->GetFixtureA()->GetBody();
        const b2Body& second = *contact->GetFixtureB()->GetBody();
        // Contacts with a static body keep their full effect, or things could sink into the
        // ground.
        if (first.GetType() != b2_dynamicBody || second.GetType() != b2_dynamicBody) return;

        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // The normal points from the first body to the second. With centres at x = 0 and x = 2, a
        // normal of (1, 0) gives 2 and stays; (-1, 0) gives -2 and would drag them further into
        // each other. Disabling lasts for this step only, so the choice is made anew each time.
        contact->SetEnabled(b2Dot(manifold.normal, second.GetWorldCenter() - first.GetWorldCenter()) >= 0);
    }
};

} // namespace

struct Physics::World {
    double unitsPerMetre;
    // Must be declared before the world, which keeps a bare pointer to it: members are destroyed
    // in reverse order, so the listener goes last.
    Untangler untangler;
    b2World box2d;
    std::vector<Body> bodies;

    World(double scale, Point gravity)
        : unitsPerMetre(scale), box2d({static_cast<float>(gravity.x), static_cast<float>(gravity.y)}) {
        box2d.SetContactListener(&untangler);
    }

    float toMetres(double length) const { return static_cast<float>(length / unitsPerMetre); }
    b2Vec2 toMetres(Point point) const { return {toMetres(point.x), toMetres(point.y)}; }
    Point toUnits(b2Vec2 vector) const { return {vector.x * unitsPerMetre, vector.y * unitsPerMetre}; }

    b2Body* find(Node node) const {
        const auto found = std::ranges::find(bodies, node, &Body::node);
        return found == bodies.end() ? nullptr : found->body;
    }

    template <class Predicate>
    void destroyIf(Predicate goes) {
        std::erase_if(bodies, [&](const Body& body) {
            if (!goes(body.node)) return false;
            // Box2D wakes what touched the body, so a pile settles into the gap.
            box2d.DestroyBody(body.body);
            return true;
        });
    }

    void addFixture(b2Body& body, const Fixture& fixture) const {
        // Both shapes live out here because the definition only points at one of them until
        // `CreateFixture` copies it.
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2FixtureDef definition;
        if (const auto* corners = std::get_if<Fixture::Polygon>(&fixture.shape)) {
            std::vector<b2Vec2> vertices;
            for (const Point corner : *corners) vertices.push_back(toMetres(corner));
            polygon.Set(vertices.data(), static_cast<int>(vertices.size()));
            definition.shape = &polygon;
        } else {
            circle.m_radius = toMetres(std::get<Fixture::Circle>(fixture.shape).radius);
            definition.shape = &circle;
        }
        definition.density = static_cast<float>(fixture.density);
        definition.friction = static_cast<float>(fixture.friction);
        definition.restitution = static_cast<float>(fixture.bounce);
        definition.filter.categoryBits = fixture.filter.category;
        definition.filter.maskBits = fixture.filter.mask;
        body.CreateFixture(&definition);
    }

    void followNodes() {
        for (const Body& body : bodies) {
            // Exact comparison works because `moveNodes` stores the very numbers that it gives the
            // node, so any difference comes from elsewhere.
            if (body.node.position() == body.position && body.node.rotation() == body.rotation) continue;
            body.body->SetTransform(toMetres(body.node.position()), angleOf(body.node.rotation()));
            // Box2D does not simulate sleeping bodies; without this, one moved into mid-air would
            // hang there.
            body.body->SetAwake(true);
        }
    }

    void moveNodes() {
        for (Body& body : bodies) {
            body.position = toUnits(body.body->GetPosition());
            body.rotation = toDegrees(body.body->GetAngle());
            body.node.set({.x = body.position.x, .y = body.position.y, .rotation = body.rotation});
        }
    }
};

Physics::Physics() = default;
Physics::~Physics() = default;

void Physics::start(double unitsPerMetre, Point gravity) {
    // Replaces a running world together with its bodies; the nodes themselves stay.
    world_ = std::make_unique<World>(unitsPerMetre, gravity);
    paused_ = false;
}

void Physics::stop() {
    world_.reset();
}

void Physics::addBody(Node node, BodyType type, std::span<const Fixture> fixtures) {
    if (!world_ || !node) return;
    // `find` returns the first match, so a node must not have two entries.
    removeBody(node);

    b2BodyDef definition;
    definition.type = type == BodyType::Static ? b2_staticBody : b2_dynamicBody;
    definition.position = world_->toMetres(node.position());
    definition.angle = angleOf(node.rotation());
    b2Body* body = world_->box2d.CreateBody(&definition);
    for (const Fixture& fixture : fixtures) world_->addFixture(*body, fixture);
    // Remembers the node's own numbers, not the rounded ones in the body, so that the next
    // `followNodes` sees no move.
    world_->bodies.push_back({node, body, node.position(), node.rotation()});
}

void Physics::removeBody(Node node) {
    if (world_) world_->destroyIf([node](Node carried) { return carried == node; });
}

std::size_t Physics::bodyCount() const {
    if (!world_) return 0;
    // A removed node's body lingers until the next `advance`, so only live nodes count.
    return static_cast<std::size_t>(std::ranges::count_if(world_->bodies, &Node::alive, &Body::node));
}

Point Physics::linearVelocity(Node node) const {
    const b2Body* body = world_ ? world_->find(node) : nullptr;
    return body ? world_->toUnits(body->GetLinearVelocity()) : Point{};
}

void Physics::setLinearVelocity(Node node, Point velocity) {
    if (b2Body* body = world_ ? world_->find(node) : nullptr) body->SetLinearVelocity(world_->toMetres(velocity));
}

void Physics::setAngularVelocity(Node node, double velocity) {
    if (b2Body* body = world_ ? world_->find(node) : nullptr) body->SetAngularVelocity(angleOf(velocity));
}

void Physics::applyForce(Node node, Point force) {
    if (b2Body* body = world_ ? world_->find(node) : nullptr) {
        // The force is already in newtons and is not scaled by `unitsPerMetre`. `true` wakes a
        // sleeping body, which would otherwise ignore it.
        body->ApplyForceToCenter({static_cast<float>(force.x), static_cast<float>(force.y)}, true);
    }
}

void Physics::advance() {
    if (!world_) return;
    // Comes before the pause check, so bodies end with their nodes even while paused. It must also
    // precede `followNodes`, where a dead node would read as position 0, 0 and pull its body
    // there.
    world_->destroyIf([](Node node) { return !node; });
    if (paused_) return;

    world_->followNodes();
    // The step has a fixed length, whatever time has really passed, so speed depends on one call
    // per frame.
    world_->box2d.Step(1.0F / framesPerSecond, velocityIterations, positionIterations);
    world_->moveNodes();
}

} // namespace pebpeb
