#pragma once

#include "engine/node.h"

// Showing how much of a wait is left.
namespace pebpeb {

/// The time as "1日01:01:01", without the days and hours where there are none; "00:00" once it has run out.
///
/// A `mode` from 2 up leaves out the days, from 3 the hours and from 4 the minutes, and the next part carries them.
/// From -1 down it leaves out the seconds, the minutes, the hours and the days in turn. `units` writes words in place
/// of the colons, and `suffix` follows the days.
std::string makeCountDown(std::int64_t seconds, int mode = 0, bool units = false, std::string_view suffix = "");
/// The same for a number that is written as a text. Any other text counts as 0.
std::string makeCountDown(std::string_view seconds, int mode = 0, bool units = false, std::string_view suffix = "");

/// A group holding a sector around its origin, clockwise from twelve o'clock, with a corner every `step` degrees.
Node makePieChart(Node parent, double degrees, double radius, Color color, double step = 5);

} // namespace pebpeb
