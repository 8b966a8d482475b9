#pragma once

#include "engine/node.h"

namespace pebpeb {

/// How far above its place the mark is, on the way up and down and at the top of its hop.
struct Hop {
    double onTheWay = 0;
    double top = 0;
};

/// The mark that tells of waiting friend requests. It squashes, hops, spins and lands without end.
Node addRequestMark(Node parent, Point at, Hop hop);

} // namespace pebpeb
