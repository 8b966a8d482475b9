#pragma once

#include "catalogue/language.h"
#include "engine/platform.h"

namespace pebpeb::mode_game {

/// Reads what a round brings up on the way, so that no frame has to wait for the disk. The bred kinds are left out:
/// they are many and small, and come one at a time.
void preloadRound(const Platform& platform, Language language);

} // namespace pebpeb::mode_game
