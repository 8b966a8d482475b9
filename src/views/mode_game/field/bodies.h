#pragma once

#include "engine/physics.h"
#include "views/mode_game/field/thing.h"
#include "views/mode_game/layers.h"

// What is solid in a round.
namespace pebpeb::mode_game {

/// Begins an empty world inside four unseen walls around the screen.
void startWorld(Physics& physics, Node gameGroup);

/// Sets up a container, in place of any other.
void setCageFunc(Physics& physics, const Layers& layers, int no);

/// Gives a creature the size and the body of its size level, in place of the body that it has.
void pebpebCollisionSet(Physics& physics, const Thing& creature);
/// The same a moment later, for a caller in the middle of a collision. There is none at present.
void pebpebCollisionUpdate(Physics& physics, const ThingRef& creature, Callback onRebuilt);

/// Gives a rainbow stone or a food its body.
void addItemBody(Physics& physics, const Thing& item);

} // namespace pebpeb::mode_game
