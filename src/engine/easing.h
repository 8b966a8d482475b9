#pragma once

namespace pebpeb {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutInQuad,
    InExpo,
    OutExpo,
    InOutExpo,
    OutInExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    OutInCirc,
    InBounce,
    OutBounce,
    /// Draws back a little before it sets off.
    InBack,
};

/// How far a value has come when the share `time` of its transition has passed. Exactly 0 at 0 and 1 at 1.
double eased(Ease ease, double time);

} // namespace pebpeb
