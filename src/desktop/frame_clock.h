#pragma once

#include "engine/time.h"

#include <algorithm>

namespace pebpeb::desktop {

/// Keeps the engine's fixed steps in time with the wall clock.
class FrameClock {
public:
    using Moment = std::chrono::steady_clock::time_point;

    /// The first step is due at once.
    explicit FrameClock(Moment start) : next_(start) {}

    /// How many steps to run now. Time lost beyond a few is given up, so a stall never makes the game race.
    int takeDueSteps(Moment now) {
        if (now < next_) return 0;
        const auto due = (now - next_) / step + 1;
        next_ += due * step;
        return static_cast<int>(std::min(due, mostCatchUpSteps));
    }

    Moment nextStep() const { return next_; }

private:
    static constexpr auto step = std::chrono::duration_cast<Moment::duration>(frameTime);
    static constexpr Moment::rep mostCatchUpSteps = 4;

    Moment next_;
};

} // namespace pebpeb::desktop
