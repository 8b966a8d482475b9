#pragma once

#include "engine/node.h"

// What surrounds the list in the mission view and in the upgrade shop.
namespace pebpeb {

void addListPaper(Node parent);

/// The pictures "<stem>_top.png" and "<stem>_bottom.png" across the screen. They take the input meant for what has
/// scrolled under them.
void addListBars(Node parent, const std::string& stem);

/// Fills the well of the top bar.
void drawBarBalance(Node parent, std::int64_t diamonds);

} // namespace pebpeb
