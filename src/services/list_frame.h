#pragma once

#include "services/drag_list.h"

// What surrounds the list in the mission view and in the upgrade shop.
namespace pebpeb {

/// Where the list rests, just below the top bar.
inline constexpr double popDefYdef = 70;

void addListPaper(Node parent);

/// Puts a scroll bar into `scrollGroup`, and gives the options for a list that moves between the two bars.
DragListOptions addListScrollBar(Node scrollGroup, Glide glide);

/// The pictures "<stem>_top.png" and "<stem>_bottom.png" across the screen. They take the input meant for what has
/// scrolled under them.
void addListBars(Node parent, const std::string& stem);

/// Fills the well of the top bar.
void drawBarBalance(Node parent, std::int64_t diamonds);

} // namespace pebpeb
