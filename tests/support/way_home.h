#pragma once

#include "support/phone.h"

// A player who knows nothing of how the game came to be where it is, and goes by the screen alone.
namespace pebpeb::test {

/// Whether the node's middle is on the screen, and a finger there meets its listener, or its group's, first.
bool withinReach(const Phone& phone, Node node);
/// The first picture of that name that is within reach; dead when there is none.
Node findWithinReach(const Phone& phone, std::string_view name);

/// Taps its way from anywhere to the hub's main screen, registering a name if need be, and returns once the game has
/// come to rest there. Throws when there is no way.
void goHome(Phone& phone);

} // namespace pebpeb::test
