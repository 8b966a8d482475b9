#pragma once

#include "catalogue/outlines.h"

#include <span>
#include <vector>

namespace pebpeb {

/// One convex piece of an outline. The rows of one outline stand together, in the order of its fixtures.
struct OutlineRow {
    int no;
    std::vector<OutlineVertex> vertices;
};

std::span<const OutlineRow> outlineRows(OutlineKind kind);

} // namespace pebpeb
