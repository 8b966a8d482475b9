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
std::vector<Portrait> animals();
std::vector<Portrait> waterLife();
std::vector<Portrait> plants();
std::vector<Portrait> dishes();
std::vector<Portrait> sweets();
std::vector<Portrait> metalwork();
std::vector<Portrait> legends();
std::vector<Portrait> elements();
std::vector<Portrait> festivals();

/// The fireworks as they go off, in place of their portrait.
Svg burst(const Figure& figure);

} // namespace pebpeb::art
