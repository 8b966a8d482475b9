#pragma once

#include "engine/platform.h"

#include <string>

namespace pebpeb {

/// The volume that a key file holds, or `otherwise` when it holds no number.
double loadVolume(const Platform& platform, const std::string& key, double otherwise);
void saveVolume(const Platform& platform, const std::string& key, double volume);

} // namespace pebpeb
