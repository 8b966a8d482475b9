/*
 * Holds callbacks until the virtual clock reaches their due time. The list owns the timers and the
 * handles refer to them weakly, so cancelling only sets a flag, and `advance` drops what has ended
 * after its pass.
 */
#include "engine/timers.h"

#include <algorithm>

namespace pebpeb {

struct TimerState {
    Node owner;
    Time period;
    Time due;
    Repeat repeat;
    Callback callback;
    bool paused = false;
    bool ended = false;

    bool pending() const { return !ended && owner.alive(); }
};

void Timer::cancel() const {
    if (const auto timer = state_.lock()) timer->ended = true;
}

void Timer::pause() const {
    if (const auto timer = state_.lock()) timer->paused = true;
}

void Timer::resume() const {
    if (const auto timer = state_.lock()) timer->paused = false;
}

bool Timer::pending() const {
    const auto timer = state_.lock();
    return timer && timer->pending();
}

bool Timer::paused() const {
    const auto timer = state_.lock();
    return timer && timer->paused;
}

Timer Timers::start(Node owner, Millis period, Repeat repeat, Callback callback) {
    timers_.push_back(std::make_shared<TimerState>(owner, period, now_ + period, repeat, std::move(callback)));
    return Timer{timers_.back()};
}

// The count is taken beforehand, so a timer added by a callback waits for the next pass. A 50 ms
// timer started at 0 fires in the frame at 66.7 ms, is next due at 100 ms and fires right then.
void Timers::advance() {
    // By index, since callbacks add timers.
    for (std::size_t i = 0, known = timers_.size(); i < known; ++i) {
        TimerState& timer = *timers_[i];
        // Moving the due time along with the clock keeps the remaining wait unchanged.
        if (timer.paused) timer.due += frameTime;
        if (timer.paused || timer.due > now_ || !timer.pending()) continue;

        // Counting from the due time keeps the phase. A period under a frame builds up no backlog.
        timer.due = std::max(timer.due + timer.period, now_);
        // Set before the call, so that a callback which cancels its own repeating timer has the
        // last word.
        timer.ended = timer.repeat == Repeat::No;
        timer.callback();
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->pending(); });
}

void Timers::clear() {
    timers_.clear();
}

} // namespace pebpeb
