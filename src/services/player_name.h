#pragma once

#include "framework/display.h"

// Names are typed by players and come from the back end, so they may hold anything.
namespace pebpeb {

/// The name as one line that cannot disturb the text around it: a line break or another control character becomes a
/// space, marks that steer the direction of writing are dropped, and it ends after the most that a name may have.
std::string showableName(std::string_view name);

/// A name on one line, scaled down if it is wider than `width`. Place it afterwards.
Node drawName(Node parent, std::string_view name, const TextStyle& style, double width);

} // namespace pebpeb
