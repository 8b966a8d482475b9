#pragma once

#include "engine/node.h"

#include <span>

namespace pebpeb {

/// One of the decorations at the screen's edges, during a fever and when a mission is cleared.
struct Sparkle {
    /// The last letter of its picture's name.
    char picture;
    Point at;
    double scale;
};

/// They pulse without end, every other one swelling while the rest shrink.
void addSparkles(Node parent, std::span<const Sparkle> sparkles);

} // namespace pebpeb
