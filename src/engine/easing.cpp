/*
 * Turns the share of time passed into the share of the way covered. Most curves are written in
 * their slow-starting form, from which out, inOut and outIn derive the rest; bounce is written as
 * an ending, so its mirror image serves as the start.
 */
#include "engine/easing.h"

#include <cmath>

namespace pebpeb {
namespace {

/// A curve that starts slowly. Its other three forms are mirror images and joins of it.
using Curve = double (*)(double);

double quadratic(double t) {
    return t * t;
}

double exponential(double t) {
    // 1023 is two to the tenth less one, which makes the curve end at 1.
    return (std::exp2(10 * t) - 1) / 1023;
}

double circular(double t) {
    return 1 - std::sqrt(1 - t * t);
}

double back(double t) {
    constexpr double overshoot = 1.70158; // a tenth of the way
    // Negative until t is about 0.63, so a value briefly moves away from its target.
    return t * t * ((overshoot + 1) * t - overshoot);
}

double out(Curve in, double t) {
    return 1 - in(1 - t);
}

double inOut(Curve in, double t) {
    // For the quadratic curve, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5 ? in(2 * t) / 2 : (1 + out(in, 2 * t - 1)) / 2;
}

double outIn(Curve in, double t) {
    // Slow in the middle instead: 0.25 gives 0.375 for the quadratic curve.
    return t < 0.5 ? out(in, 2 * t) / 2 : (1 + in(2 * t - 1)) / 2;
}

/// A fall and three rebounds, each half as long as the one before.
double bounce(double t) {
    // The fall takes 1 of these 2.75 units, the rebounds 1, 0.5 and 0.25.
    const double x = t * 2.75;
    if (x < 1) return x * x;
    const double half = x < 2 ? 0.5 : x < 2.5 ? 0.25 : 0.125;
    // The rebounds peak at 1.5, 2.25 and 2.625. The first turns back at 0.75 and meets 1 at both
    // ends.
    const double fromPeak = x - (3 - 3 * half);
    return 1 - half * half + fromPeak * fromPeak;
}

} // namespace

double eased(Ease ease, double time) {
    // Gives exact ends despite rounding, and keeps the curves within their range: circular would
    // take the root of a negative number beyond 1.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return quadratic(time);
    case Ease::OutQuad: return out(quadratic, time);
    case Ease::InOutQuad: return inOut(quadratic, time);
    case Ease::OutInQuad: return outIn(quadratic, time);
    case Ease::InExpo: return exponential(time);
    case Ease::OutExpo: return out(exponential, time);
    case Ease::InOutExpo: return inOut(exponential, time);
    case Ease::OutInExpo: return outIn(exponential, time);
    case Ease::InCirc: return circular(time);
    case Ease::OutCirc: return out(circular, time);
    case Ease::InOutCirc: return inOut(circular, time);
    case Ease::OutInCirc: return outIn(circular, time);
    case Ease::InBounce: return out(bounce, time);
    case Ease::OutBounce: return bounce(time);
    case Ease::InBack: return back(time);
    }
    return time;
}

} // namespace pebpeb
