#pragma once

#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

namespace pebpeb::desktop {

/// The map that shows the virtual screen as large as fits into `area`, centred, with its corner on a whole pixel.
inline Transform letterbox(Size area) {
    const double scale = std::min(std::max(area.width, 1.0) / screen.width, std::max(area.height, 1.0) / screen.height);
    const Point corner{std::round((area.width - screen.width * scale) / 2),
                       std::round((area.height - screen.height * scale) / 2)};
    return Transform::placing(corner, 0, scale, scale);
}

} // namespace pebpeb::desktop
