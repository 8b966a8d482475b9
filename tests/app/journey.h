#pragma once

#include "support/phone.h"

// One player's way through every view, from the first start on.
namespace pebpeb::test {

/// The screen is not as a chapter expects it.
struct Sidetracked : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One errand, which begins in the hub and changes the diamonds and the hearts at most once each.
struct Chapter {
    std::string name;
    /// What happens in the world beforehand.
    std::function<void(Phone&)> prepare;
    /// Takes the player as far as the last tap that matters. Throws `Sidetracked`.
    std::function<void(Phone&)> play;
    /// Whether the errand is done. Without it the player does not try again.
    std::function<bool(Phone&)> done;
};

/// For a fresh installation in an empty world.
std::vector<Chapter> journey();

} // namespace pebpeb::test
