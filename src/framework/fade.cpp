/*
 * A sheet's opacity is counted back from its end value, one step for each call of fadePlay. A new
 * ramp is refused until the running one completes or is stopped.
 */
#include "framework/fade.h"

namespace pebpeb {

Fade::Fade(Node parent) : group_(parent.addGroup()), sheet_(group_.addRect(screen, Color{})) {}

void Fade::setFade(double from, double to, int steps) {
    if (cased_ == State::Fade) return;
    sheet_.set({.alpha = from});
    endAlpha_ = to;
    // From 1 to 0 in 4 steps this is 0.25, which shows 1, 0.75, 0.5, 0.25 and 0.
    addAlpha_ = steps > 0 ? (from - to) / steps : 0;
    stepsLeft_ = steps;
    cased_ = State::Fade;
}

void Fade::fadePlay() {
    if (cased_ != State::Fade) return;
    sheet_.setVisible(!procOff);
    if (procOff || stepsLeft_ < 0) {
        cased_ = State::Complete;
    } else {
        sheet_.set({.alpha = endAlpha_ + addAlpha_ * stepsLeft_--});
    }
}

void Fade::fadeStop() {
    if (cased_ == State::Stop) return;
    cased_ = State::Stop;
    sheet_.set({.alpha = endAlpha_});
    stepsLeft_ = 0;
}

} // namespace pebpeb
