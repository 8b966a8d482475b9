#pragma once

#include "engine/node.h"
#include "engine/physics.h"
#include "engine/random.h"

namespace pebpeb {

/// Who hears of the events that belong to no node.
struct Listeners {
    /// Touches that no node consumed.
    std::function<void(const Touch&)> touch;
    std::function<void(const KeyEvent&)> key;
    std::function<void(const AccelerometerEvent&)> accelerometer;
    std::function<void(const OrientationEvent&)> orientation;
    std::function<void(SystemEvent)> system;
};

/// The machine that the game runs on. Events and answers go in, `step` is called thirty times a second, and the
/// stage shows the result. It knows no clock and no chance but its own, so equal input gives equal frames.
class Engine {
public:
    Engine(Metrics& metrics, std::uint64_t seed);
    ~Engine();

    /// Queues an event for the next step.
    void post(const Event& event);
    /// Queues a call for the next step. This is how a platform delivers its answers.
    void post(Callback callback);
    /// One frame: events and answers, timers, transitions, physics, frame listeners.
    void step();

    /// Where the game builds its picture. It never ends, so its timers outlive every view.
    Node root() const;
    /// Above the root: where the host puts what a phone's system would draw, such as alerts.
    Node overlay() const;
    /// Paints `top` and what it holds, or everything.
    void paint(Painter& painter, Node top = {}) const;
    /// The node that has claimed the present touch, if any.
    Node focus() const;
    /// Ends the transitions of all the game's nodes.
    void cancelAllTransitions();

    /// The virtual time since the start.
    Time now() const;
    const Stage& stage() const { return *stage_; }

    /// Drops every node, timer, listener and queued call, so that what they refer to may be destroyed.
    void clear();

    Listeners listeners;
    Physics physics;
    Random random;

private:
    void handle(Touch touch);
    void dispatch(const Touch& touch);
    void dispatch(const Tap& tap);

    /// The finger that is down.
    struct Finger {
        Point start;
        bool strayed = false;
    };

    std::unique_ptr<Stage> stage_;
    std::vector<Callback> queued_;
    std::optional<Finger> finger_;
};

} // namespace pebpeb
