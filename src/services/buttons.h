#pragma once

#include "engine/node.h"

// The buttons that look and sound alike on every screen.
namespace pebpeb {

class Game;

/// Like `addButton`, with the usual click before the action.
Node addClickButton(Game& game, Node parent, const std::string& path, Point at, Callback action);

/// The cross on a window's corner.
void addCloseButton(Game& game, Node parent, Point at, Callback onClose);

/// The arrow in the lower left corner of the screen.
void addBackButton(Game& game, Node parent, Callback onBack);
/// A back button that leads to the hub's main screen.
void addBackToHub(Game& game, Node parent);

/// Makes a row of a list a button. It does not hold the touch, so a drag that begins on it scrolls the list.
Node makeRowButton(Game& game, Node row, Callback action);

/// The picture of a game level's button, at its file's size.
Node addLevelPicture(Node parent, int level);

/// The slight swell and ebb of what can be tapped.
void breathe(Node node);

/// Makes a node a button that breathes, and goes on breathing after a tap.
Node makeLively(Game& game, Node node, Callback action);

} // namespace pebpeb
