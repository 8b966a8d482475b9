#pragma once

#include "engine/node.h"
#include "services/mission_panel/review.h"

// The popups of a row's two buttons. Closing one empties `popupGroup`.
namespace pebpeb {
class Game;
}

namespace pebpeb::mission_panel {

inline constexpr int easePrice = 100;

/// Shows how the mission's creature is bred.
void openHint(Game& game, Node popupGroup, const MissionHint& hint);

/// Offers the mission's next easier target. A player who is short of diamonds is offered the diamond shop instead.
void openEaseOffer(Game& game, Node popupGroup, const ListedMission& mission, Callback onAccepted,
                   Callback onDiamondsBought);

} // namespace pebpeb::mission_panel
