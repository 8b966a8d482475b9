#pragma once

#include <memory>

namespace pebpeb {

struct TimerState;

/// A handle to a timer. Dropping it leaves the timer running; using it after the timer's end does nothing.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<TimerState> state) : state_(std::move(state)) {}

    void cancel() const;
    /// Keeps the time already waited. Pauses do not add up: one `resume` ends them all.
    void pause() const;
    void resume() const;

    /// Whether it is still to fire, paused or not.
    bool pending() const;
    bool paused() const;

private:
    std::weak_ptr<TimerState> state_;
};

} // namespace pebpeb
