/*
 * Names the hub's tips and turns one into a Tip.
 */
#pragma once

#include "services/tips.h"

namespace pebpeb::mode_home {

// Counts up from 200, so noHearts is 204.
enum class HubTip { welcome = 200, proficiency, level2Open, level3Open, noHearts };

Tip tipOf(HubTip tip);

} // namespace pebpeb::mode_home
