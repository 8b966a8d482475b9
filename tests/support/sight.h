#pragma once

#include "engine/node.h"

// Reading the screen as a player would.
namespace pebpeb::test {

/// The wanted nodes under `top` that are neither hidden nor clear, from top to bottom and then from left to right.
std::vector<Node> visibleNodes(Node top, const std::function<bool(Node)>& wanted);

/// The numbers drawn in a digit font, in the same order. The digits of one group on one line make one number.
std::vector<std::string> visibleNumbers(Node top, std::string_view font);

/// What a reader would find wrong with the visible texts: each one that leaves the screen, and each pair that
/// overlaps, named by their words.
std::vector<std::string> crowdedTexts(Node top);

} // namespace pebpeb::test
