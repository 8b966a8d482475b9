#pragma once

#include "engine/node.h"
#include "services/mission_panel/review.h"

// How a mission looks, as a row of the panel and as a card of the celebration.
namespace pebpeb {
class Game;
}

namespace pebpeb::mission_panel {

/// A creature, a food or the rainbow stone, scaled so that its body is about `size` across.
Node drawThing(Node parent, SpawnCode thing, double size, int frame = 1);

/// The plate with the mission's icon, text and reward, as a group centred on its origin.
Node drawPlate(const Game& game, Node parent, const ListedMission& mission);

/// Adds the line that tells how far the player has come, for the missions that a round counts.
void drawProgress(const Game& game, Node plate, const ListedMission& mission);

} // namespace pebpeb::mission_panel
