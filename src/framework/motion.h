#pragma once

#include "engine/node.h"

// Endless motions. Each begins from the node's pose at the call, whose scale becomes the node's rest scale, and ends
// with the node or when its transitions are cancelled.
namespace pebpeb {

/// Moves to the target, jumps back and moves again.
Animation repeatMotion(Node node, Millis pass, const Pose& target);

/// A handle to a motion there and back.
class Swing {
public:
    Swing() = default;
    Swing(Animation transObj, std::shared_ptr<bool> transFlag)
        : transObj_(std::move(transObj)), transFlag_(std::move(transFlag)) {}

    /// Whether it goes on after the present pass.
    bool transFlag() const { return transObj_.running() && *transFlag_; }
    /// Ends it when the present pass ends.
    void finish() const;
    /// Ends it at once, leaving the node where it is.
    void cancel() const { transObj_.cancel(); }

private:
    Animation transObj_;
    std::shared_ptr<bool> transFlag_;
};

/// Moves to the target and back, in `pass` each way.
Swing repeatMotionB(Node node, Millis pass, const Pose& target);

/// Shows the start pose and then each state, on top of the one before, for `hold`.
Animation roopMotion(Node node, Millis hold, const std::vector<Pose>& states);

/// Swells smoothly by `factor` and back.
Animation breathing(Node node, Millis pass = 1000ms, double factor = 1.05);
/// The same in jumps, with another opacity while it is large.
Animation breathingB(Node node, Millis hold = 1000ms, double factor = 1.05, double alpha = 1);

} // namespace pebpeb
