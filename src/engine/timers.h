#pragma once

#include "engine/node.h"

namespace pebpeb {

enum class Repeat { No, Yes };

/// Calls that wait for the virtual clock. Each fires at most once a frame, and never in the pass that made it.
class Timers {
public:
    explicit Timers(const Time& now) : now_(now) {}

    /// The timer ends with `owner`.
    Timer start(Node owner, Millis period, Repeat repeat, Callback callback);
    /// Fires what is due, oldest timer first. Called once a frame.
    void advance();
    void clear();

    std::size_t count() const { return timers_.size(); }

private:
    const Time& now_;
    std::vector<std::shared_ptr<TimerState>> timers_;
};

} // namespace pebpeb
