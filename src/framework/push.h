#pragma once

#include "engine/node.h"

namespace pebpeb {

class Game;

/// Whether a button swells and holds the touch while it is pressed. Rows of a list do not, so that a drag scrolls.
enum class PressFeedback { No, Yes };

/// Makes a node a button, in place of whatever it listened to. A tap bounces it and, unless it is removed first,
/// runs `action` 140 ms later. From a tap until 200 ms after its action, every button of the game ignores input.
Node Push(Game& game, Node node, Callback action, PressFeedback pressFeedback = PressFeedback::Yes);

/// A button of one picture, at half its size like nearly all of them.
Node addButton(Game& game, Node parent, const std::string& path, Point at, Callback action);

} // namespace pebpeb
