#pragma once

#include "engine/node.h"

namespace pebpeb {

class Game;

/// The two buttons that turn the sound effects and the music off and on.
void addSoundSwitches(Game& game, Node parent, Point effectsAt, Point musicAt);

} // namespace pebpeb
