#pragma once

#include "engine/easing.h"
#include "engine/time.h"

#include <memory>
#include <optional>

namespace pebpeb {

/// Values for some of a node's properties; the others are left alone.
struct Pose {
    std::optional<double> x;
    std::optional<double> y;
    /// Stands for both of the next two where they are not given.
    std::optional<double> scale;
    std::optional<double> xScale;
    std::optional<double> yScale;
    /// Opacity, from 0 to 1.
    std::optional<double> alpha;
    /// Degrees, clockwise.
    std::optional<double> rotation;
};

struct Transition;

/// A handle to a row of steps that one node runs in turn. Each call appends a step:
///
///     logo.animate().wait(200ms).to(400ms, {.x = 160}, Ease::InExpo).then([this] { showPrompt(); });
///
/// It ends with its node, without running the remaining steps: what must happen regardless belongs on a timer.
class Animation {
public:
    Animation() = default;
    explicit Animation(std::weak_ptr<Transition> transition) : transition_(std::move(transition)) {}

    Animation wait(Millis duration) const;
    Animation set(const Pose& pose) const;
    /// Moves from wherever the node is when the step begins.
    Animation to(Millis duration, const Pose& target, Ease ease = Ease::Linear) const;
    /// Like `to`, with the target counted from where the step begins.
    Animation by(Millis duration, const Pose& change, Ease ease = Ease::Linear) const;
    Animation then(Callback callback) const;
    Animation thenRemove() const;
    /// The steps appended after this repeat without end.
    Animation loop() const;

    /// Leaves the node where it is.
    void cancel() const;
    bool running() const;

private:
    std::weak_ptr<Transition> transition_;
};

} // namespace pebpeb
