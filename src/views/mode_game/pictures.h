#pragma once

#include "catalogue/spawn_code.h"

#include <string>
#include <vector>

// The paths of the round's numbered pictures.
namespace pebpeb::mode_game {

/// "image/effect/<name>_1.png" and so on, up to `count`.
std::vector<std::string> effectFrames(std::string_view name, int count);
std::vector<std::string> stoneFrames();
std::string foodPicture(SpawnCode code);
std::string tipPicture(int number);

} // namespace pebpeb::mode_game
