#pragma once

#include "engine/physics.h"
#include "views/mode_game/rules/round_rules.h"

#include <set>

namespace pebpeb::mode_game {

/// The round's time: its seconds, the fast tick that fever and the waiting creature count, and what stops both.
class RoundClock {
public:
    /// What can hold the round still. These may overlap, and it goes on when the last lets go.
    enum class Hold { tip, pauseMenu, cutIn };

    struct Listeners {
        Callback onTick;
        /// Runs after each second has been taken off.
        Callback onSecond;
    };

    RoundClock(const RoundRules& rules, Physics& physics) : rules_(rules), physics_(physics) {}

    /// The timers end with `owner`.
    void start(Node owner, Listeners listeners);
    /// Stops the physics and both timers; transitions go on.
    void hold(Hold reason);
    void release(Hold reason);
    /// The time is up for good: the seconds stay at 0, even when a release lets their tick run again. The fast tick
    /// runs on.
    void endRound();
    void stop();

    /// Never beyond the round's length.
    void addSeconds(int seconds);

    /// Seconds left.
    int roundTimer() const { return rules_.roundTimerMax - spent_; }
    bool full() const { return spent_ == 0; }
    bool pastFirstTenth() const { return spent_ * 10 >= rules_.roundTimerMax; }
    bool roundEndFlag() const { return roundEndFlag_; }
    /// Whether the seconds are being taken off.
    bool counting() const { return roundTimeFnc_.pending() && !roundTimeFnc_.paused(); }

private:
    const RoundRules& rules_;
    Physics& physics_;
    Timer alwaysTimeFnc_;
    Timer roundTimeFnc_;
    std::set<Hold> holds_;
    /// Seconds gone, less those that bursts have won back.
    int spent_ = 0;
    bool roundEndFlag_ = false;
};

} // namespace pebpeb::mode_game
