#pragma once

#include "engine/node.h"

// What the hub's screens are made of.
namespace pebpeb {
class Game;
}

namespace pebpeb::mode_home {

/// The slight swell and ebb of what can be tapped.
void breathe(Node node);

/// Makes a node a button that breathes, and goes on breathing after a tap.
Node makeLively(Game& game, Node node, Callback action);

/// Shades the room, so that a menu stands out from it.
void addShade(Node parent);

/// The picture of a game level's button.
Node addLevelPicture(Node parent, int level);

/// The button in the lower left corner.
void addBackButton(Game& game, Node parent, Callback onBack);

/// Brings a placed node in from `offset` away.
Animation slideIn(Node node, Point offset, Millis duration = 400ms);

} // namespace pebpeb::mode_home
