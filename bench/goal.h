#pragma once

#include <fmt/core.h>

#include <string_view>

namespace pebpeb::bench {

enum class Bound { AtMost, AtLeast };

/// Prints a measured figure beside its goal, in the form that bench/run gathers into its summary.
inline void reportGoal(std::string_view what, double measured, Bound bound, double goal) {
    const bool met = bound == Bound::AtMost ? measured <= goal : measured >= goal;
    fmt::print("GOAL {:<6} {:>9.3f} {} {:<7g} {}\n", met ? "met" : "MISSED", measured,
               bound == Bound::AtMost ? "<=" : ">=", goal, what);
}

} // namespace pebpeb::bench
