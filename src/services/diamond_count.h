#pragma once

#include "engine/node.h"

namespace pebpeb {

/// A diamond balance in its frame, centred on `at`. Gives the group that holds it.
Node drawDiamondCount(Node parent, Point at, std::int64_t diamonds);

} // namespace pebpeb
