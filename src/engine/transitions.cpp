/*
 * Plays the queued steps of animations on their nodes, frame by frame. An `Animation` is a weak
 * handle whose calls append steps to a `Transition`, which `Transitions` owns and advances. Each
 * step begins when the one before it was due to end, not in the frame that noticed, so a chain
 * loses no time between frames. A transition that has run out of steps ends in the next pass
 * unless it loops, so steps must be appended before that.
 */
#include "engine/transitions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pebpeb {
namespace {

// What a step can move. `scale` is not among them, so it acts only through `withBothScales`.
constexpr std::array properties{&Pose::x, &Pose::y, &Pose::xScale, &Pose::yScale, &Pose::alpha, &Pose::rotation};

struct Step {
    Time duration{};
    Pose target;
    bool relative = false;
    Ease ease = Ease::Linear;
    Callback callback;
};

// A scale given for one axis wins over the common one: `scale` 2 with `xScale` 1 gives 1 across
// and 2 down.
Pose withBothScales(Pose pose) {
    if (!pose.xScale) pose.xScale = pose.scale;
    if (!pose.yScale) pose.yScale = pose.scale;
    return pose;
}

// A node counts as inside itself.
bool isInside(Node node, Node group) {
    for (; node; node = node.parent()) {
        if (node == group) return true;
    }
    return false;
}

} // namespace

struct Transition {
    Node node;
    // The frame time at which it was started. No step completes in that same frame.
    Time made;
    // Earlier than `made` when a completion started this transition.
    Time stepBegan;
    std::vector<Step> steps;
    std::size_t current = 0;
    // The step to go back to after the last one; empty if it plays once.
    std::optional<std::size_t> loopFrom;
    /// The node's pose when the current step first acted.
    std::optional<Pose> from;
    bool paused = false;
    bool ended = false;

    bool running() const { return !ended && node.alive(); }

    /// Puts the node where the current step has it after `elapsed`.
    void show(Time elapsed) {
        const Step& step = steps[current];
        // Read only when the step first shows, so it starts from wherever the steps before it left
        // the node.
        if (!from) from = node.pose();
        // The first case also keeps a step of no duration from dividing by zero.
        const double share =
            elapsed >= step.duration ? 1 : eased(step.ease, std::chrono::duration<double>(elapsed) / step.duration);
        Pose pose;
        for (const auto property : properties) {
            // Properties without a target stay out of the pose. Halfway from 10, a linear step
            // `to` 20 gives 15, and one `by` 20 gives 20.
            if (const auto& target = step.target.*property) {
                const double start = *(*from.*property);
                pose.*property = std::lerp(start, step.relative ? start + *target : *target, share);
            }
        }
        node.set(pose);
    }
};

namespace {

// After the transition's end the step is dropped, yet the handle is still returned, so a chain of
// calls needs no checks.
Animation append(const std::weak_ptr<Transition>& handle, Step step) {
    if (const auto transition = handle.lock()) transition->steps.push_back(std::move(step));
    return Animation{handle};
}

} // namespace

Animation Animation::wait(Millis duration) const {
    return to(duration, {});
}

Animation Animation::set(const Pose& pose) const {
    return to(0ms, pose);
}

Animation Animation::to(Millis duration, const Pose& target, Ease ease) const {
    return append(transition_, {.duration = duration, .target = withBothScales(target), .ease = ease});
}

Animation Animation::by(Millis duration, const Pose& change, Ease ease) const {
    return append(transition_,
                  {.duration = duration, .target = withBothScales(change), .relative = true, .ease = ease});
}

Animation Animation::then(Callback callback) const {
    return append(transition_, {.callback = std::move(callback)});
}

// Captures the node and not the transition, which would otherwise own itself through its step and
// never be freed.
Animation Animation::thenRemove() const {
    const auto transition = transition_.lock();
    return transition ? then([node = transition->node] { node.remove(); }) : *this;
}

// Marks where the repeated part begins: steps A, `loop`, B play as A, B, B and so on.
Animation Animation::loop() const {
    if (const auto transition = transition_.lock()) transition->loopFrom = transition->steps.size();
    return *this;
}

void Animation::cancel() const {
    if (const auto transition = transition_.lock()) transition->ended = true;
}

bool Animation::running() const {
    const auto transition = transition_.lock();
    return transition && transition->running();
}

// Within a completion the new transition takes over the moment at which the step ended, which may
// lie before the present frame.
Animation Transitions::start(Node node) {
    transitions_.push_back(std::make_shared<Transition>(node, now_, completedAt_.value_or(now_)));
    return Animation{transitions_.back()};
}

void Transitions::advance() {
    // By index, since completions add transitions.
    for (std::size_t i = 0; i < transitions_.size(); ++i) {
        Transition& transition = *transitions_[i];
        if (transition.paused) {
            // Shifting the start by a frame keeps the elapsed time still. In its first frame no
            // time has passed yet that would need making up.
            if (transition.made != now_) transition.stepBegan += frameTime;
        } else if (transition.made != now_) {
            run(transition);
        } else if (transition.stepBegan < now_ && transition.running() && !transition.steps.empty()) {
            // It may not complete yet, but showing the time it inherited keeps a chain's motion even.
            transition.show(now_ - transition.stepBegan);
        }
    }
    std::erase_if(transitions_, [](const auto& transition) { return !transition->running(); });
}

// Completes every step that is over by now. Of two 20 ms steps begun at 0, the frame at 33.3 ms
// finishes the first and shows the second 13.3 ms in.
void Transitions::run(Transition& transition) {
    bool looped = false;
    while (transition.running() && !transition.paused) {
        if (transition.current == transition.steps.size()) {
            // One turn a frame at most, or a loop that takes no time would never let go.
            transition.ended = !transition.loopFrom;
            if (transition.ended || looped) return;
            transition.current = *transition.loopFrom;
            looped = true;
            continue;
        }

        const Step& step = transition.steps[transition.current];
        // Shown even when the step is over, so the node reaches the exact target before the
        // callback runs and the next step reads its start.
        transition.show(now_ - transition.stepBegan);
        if (transition.stepBegan + step.duration > now_) return;

        transition.stepBegan += step.duration;
        transition.from.reset();
        ++transition.current;
        if (step.callback) {
            // Goes back one frame at most, so what the callback starts never inherits more than
            // that.
            completedAt_ = std::max(transition.stepBegan, now_ - frameTime);
            Callback{step.callback}(); // a copy, since it may append steps
            completedAt_.reset();
        }
    }
}

// Only marks them, so a callback may call this during `advance`. The node stays where it was last
// shown.
void Transitions::cancel(Node node) {
    for (const auto& transition : transitions_) {
        if (transition->node == node) transition->ended = true;
    }
}

void Transitions::cancelAll(Node spared) {
    for (const auto& transition : transitions_) {
        if (!isInside(transition->node, spared)) transition->ended = true;
    }
}

void Transitions::setPaused(Node node, bool paused) {
    for (const auto& transition : transitions_) {
        if (transition->node == node) transition->paused = paused;
    }
}

void Transitions::clear() {
    transitions_.clear();
}

} // namespace pebpeb
