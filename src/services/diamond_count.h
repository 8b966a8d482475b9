#pragma once

#include "engine/node.h"

namespace pebpeb {

/// The digits of a diamond balance, as a group centred on its origin and no wider than the places that hold one.
Node drawDiamondDigits(Node parent, std::int64_t diamonds);

/// A diamond balance in its frame, centred on `at`. Gives the group that holds it.
Node drawDiamondCount(Node parent, Point at, std::int64_t diamonds);

/// Lets the digits of a count rise out of sight while those of another balance rise into their place.
void rollDiamondCount(Node count, std::int64_t diamonds);

} // namespace pebpeb
