#pragma once

#include "engine/node.h"

namespace pebpeb::desktop {

/// The colour of the host's outlines and texts.
inline constexpr Color ink{0x4a, 0x24, 0x10};

/// Fills `area` with a picture of four pixels to the unit. Only its middle thirds stretch, so its corners stay round.
Node addPanel(Node group, const std::string& path, const Rect& area);

} // namespace pebpeb::desktop
