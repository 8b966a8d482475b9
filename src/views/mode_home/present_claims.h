#pragma once

#include "engine/time.h"
#include "services/social_records.h"

namespace pebpeb {
class Game;
}

// Taking presents: which may be taken, and the saves that move their hearts to the player.
namespace pebpeb::mode_home {

using Presents = std::vector<Present>;

std::int64_t heartsIn(const Presents& presents);

/// What "take all" takes: the first presents, until they would have filled the stock. The last may overfill it.
Presents pickPresents(const Presents& presents, std::int64_t stock);

/// Gives the player the presents' hearts, and counts them for the missions. It runs to its end whatever view is shown.
void claimPresents(Game& game, const Presents& presents, Callback onClaimed);

/// A claim takes a save of the player and one of each present, so it is noted on the device until all are answered.
/// This completes one that was cut off, whose presents could otherwise be taken twice. `next` runs at once as a rule.
void finishOpenClaim(Game& game, Callback next);

} // namespace pebpeb::mode_home
