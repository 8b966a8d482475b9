#pragma once

#include "figure.h"

#include <vector>

namespace pebpeb::art {

/// How one creature is drawn.
struct Portrait {
    int no;
    Svg (*draw)(const Figure&);
};

// The creatures, by what they look like. Each stands in exactly one of these.
std::vector<Portrait> basicKinds();

/// The fireworks as they go off, in place of their portrait.
Svg burst(const Figure& figure);

} // namespace pebpeb::art
