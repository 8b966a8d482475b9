#pragma once

#include <string>
#include <string_view>
#include <vector>

// The paths of the round's pictures that go by a number or a name.
namespace pebpeb::mode_game {

std::vector<std::string> smokeFrames();
std::vector<std::string> burstFrames();
std::vector<std::string> sparkleFrames();
std::vector<std::string> stoneFrames();
std::string tipPicture(int number);
/// In its Japanese wording.
std::string wordPicture(std::string_view name);

} // namespace pebpeb::mode_game
