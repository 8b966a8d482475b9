/*
 * Counts the seconds gone rather than those left, so that a change to the round's length needs no
 * correction here. Both timers and the physics stop at the first hold and resume when no reason is
 * left.
 */
#include "views/mode_game/round_clock.h"

#include <algorithm>

namespace pebpeb::mode_game {

void RoundClock::start(Node owner, Listeners listeners) {
    alwaysTimeFnc_ = owner.every(10ms, std::move(listeners.onTick));
    roundTimeFnc_ = owner.every(1s, [this, onSecond = std::move(listeners.onSecond)] {
        if (roundTimer() > 0) ++spent_;
        onSecond();
    });
}

void RoundClock::hold(Hold reason) {
    holds_.insert(reason);
    physics_.pause();
    alwaysTimeFnc_.pause();
    roundTimeFnc_.pause();
}

void RoundClock::release(Hold reason) {
    // Reasons are a set, so holding twice for the same one needs a single release.
    holds_.erase(reason);
    if (!holds_.empty()) return;
    physics_.resume();
    alwaysTimeFnc_.resume();
    roundTimeFnc_.resume();
}

void RoundClock::endRound() {
    roundEndFlag_ = true;
    // A burst may have slipped in since the clock was seen at 0.
    spent_ = rules_.roundTimerMax;
    roundTimeFnc_.pause();
}

void RoundClock::stop() {
    alwaysTimeFnc_.cancel();
    roundTimeFnc_.cancel();
}

void RoundClock::addSeconds(int seconds) {
    // With 3 seconds gone, winning 5 leaves 0 gone, not -2.
    spent_ = std::max(spent_ - seconds, 0);
}

} // namespace pebpeb::mode_game
