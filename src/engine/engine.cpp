/*
 * Runs the game in frames: whatever comes from outside is only queued, and step works through it
 * before it advances timers, transitions, physics and frame listeners. Touches are followed as one
 * finger from landing to lift. Each is offered to the focused node and its groups, or else to the
 * nodes under it, and goes to the general listener if none takes it.
 */
#include "engine/engine.h"

#include "engine/stage.h"

#include <utility>

namespace pebpeb {
namespace {

/// A finger that ever gets further than this from where it landed is dragging, not tapping.
constexpr double tapReach = 8;

// Does nothing if the event is of another kind or nobody listens, so post can try the kinds in
// turn.
template <class Happening, class Listener>
void tellIf(const Event& event, const Listener& listener) {
    // A copy is called, since a listener may replace itself.
    if (const auto* happening = std::get_if<Happening>(&event); happening && listener) Listener{listener}(*happening);
}

std::vector<Node> withItsGroups(Node node) {
    std::vector<Node> nodes;
    // Innermost first; an empty node gives an empty list.
    for (; node; node = node.parent()) nodes.push_back(node);
    return nodes;
}

} // namespace

Engine::Engine(Metrics& metrics, std::uint64_t seed) : random(seed), stage_(std::make_unique<Stage>(metrics)) {}

Engine::~Engine() {
    clear();
}

void Engine::post(const Event& event) {
    post([this, event] {
        if (const auto* touch = std::get_if<Touch>(&event)) handle(*touch);
        tellIf<KeyEvent>(event, listeners.key);
        tellIf<AccelerometerEvent>(event, listeners.accelerometer);
        tellIf<OrientationEvent>(event, listeners.orientation);
        tellIf<SystemEvent>(event, listeners.system);
    });
}

void Engine::post(Callback callback) {
    queued_.push_back(std::move(callback));
}

void Engine::step() {
    stage_->now += frameTime;
    // The queue is emptied before the calls run, so what they post waits for the next step and
    // cannot disturb this loop.
    for (const Callback& call : std::exchange(queued_, {})) call();
    stage_->timers.advance();
    stage_->transitions.advance();
    physics.advance();
    stage_->frameListeners.advance();
    stage_->sweep();
}

Node Engine::root() const {
    return stage_->root();
}

Node Engine::overlay() const {
    return stage_->overlay();
}

void Engine::paint(Painter& painter, Node top) const {
    stage_->paint(painter, top);
}

Node Engine::focus() const {
    return stage_->focus();
}

void Engine::cancelAllTransitions() {
    stage_->transitions.cancelAll(overlay());
}

Time Engine::now() const {
    return stage_->now;
}

void Engine::clear() {
    listeners = {};
    physics.stop();
    stage_->clear();
    // Last, so that calls queued during the clearing are dropped too.
    queued_.clear();
}

void Engine::handle(Touch touch) {
    if (touch.phase == Phase::Began) {
        // The lift of the touch before may have been lost.
        if (finger_) handle({Phase::Cancelled, touch.at});
        finger_ = Finger{touch.at};
    }
    // A move or lift without a landing is ignored.
    if (!finger_) return;

    touch.start = finger_->start;
    // Once set, it stays: a finger that went 9 away and came back gives no tap, while exactly 8
    // still does.
    finger_->strayed |= distance(touch.start, touch.at) > tapReach;
    dispatch(touch);
    if (!touch.lifted()) return;

    // Only after the dispatch, so that the focused node still hears of the lift.
    stage_->focus().releaseFocus();
    const bool strayed = std::exchange(finger_, std::nullopt)->strayed;
    // A cancelled touch never becomes a tap.
    if (touch.phase == Phase::Ended && !strayed) dispatch(Tap{touch.at});
}

void Engine::dispatch(const Touch& touch) {
    const Node focus = stage_->focus();
    // With a focus the position does not matter, so a drag goes on outside its node. A listener
    // that takes the focus changes the route from the next touch event on.
    for (const Node node : focus ? withItsGroups(focus) : stage_->nodesAt(touch.at)) {
        if (Stage::offer(node, touch)) return;
    }
    tellIf<Touch>(touch, listeners.touch);
}

void Engine::dispatch(const Tap& tap) {
    // Focus plays no part here, and a tap that no node takes is dropped.
    for (const Node node : stage_->nodesAt(tap.at)) {
        if (Stage::offer(node, tap)) return;
    }
}

} // namespace pebpeb
