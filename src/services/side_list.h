#pragma once

#include "services/drag_list.h"

// The list that fills the right of the screen in the friends view and in the rankings.
namespace pebpeb {

inline constexpr double sideListX = 218;

/// Puts the list's backing into `parent`.
void setRankingBase(Node parent);

/// Puts a scroll bar into `scrollGroup`, and gives the options for a list whose lower end rises no higher than
/// `bottom`.
DragListOptions addSideScrollBar(Node scrollGroup, double bottom, double barBottom);

} // namespace pebpeb
