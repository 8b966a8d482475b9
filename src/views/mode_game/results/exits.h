#pragma once

#include "framework/view.h"

// The buttons by which the result screens leave the play view.
namespace pebpeb::mode_game {

void addExit(Game& game, Node parent, const std::string& picture, Point at, ViewId view, const Post& post = {});

/// To the hub's start menu of the same game level.
void addRetryButton(Game& game, Node parent, Point at, int level);
/// To the hub's main screen.
void addTitleButton(Game& game, Node parent, Point at);

} // namespace pebpeb::mode_game
