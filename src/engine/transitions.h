#pragma once

#include "engine/node.h"

namespace pebpeb {

/// Runs the steps of every `Animation`.
class Transitions {
public:
    explicit Transitions(const Time& now) : now_(now) {}

    Animation start(Node node);
    /// Called once a frame.
    void advance();

    void cancel(Node node);
    /// Ends the transitions of every node but those in the group `spared`.
    void cancelAll(Node spared = {});
    void setPaused(Node node, bool paused);
    void clear();

    std::size_t count() const { return transitions_.size(); }

private:
    void run(Transition& transition);

    const Time& now_;
    /// While a completion runs: the moment, within the last frame, at which its step really ended.
    std::optional<Time> completedAt_;
    std::vector<std::shared_ptr<Transition>> transitions_;
};

} // namespace pebpeb
