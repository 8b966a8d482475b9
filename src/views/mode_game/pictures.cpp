#include "views/mode_game/pictures.h"

#include <fmt/core.h>

#include <algorithm>

namespace pebpeb::mode_game {

std::vector<std::string> effectFrames(std::string_view name, int count) {
    std::vector<std::string> paths;
    for (int frame = 1; frame <= count; ++frame) paths.push_back(fmt::format("image/effect/{}_{}.png", name, frame));
    return paths;
}

std::vector<std::string> stoneFrames() {
    // The stone begins on its second picture.
    std::vector<std::string> paths = effectFrames("stone_3", 3);
    std::ranges::rotate(paths, paths.begin() + 1);
    return paths;
}

std::string foodPicture(SpawnCode code) {
    return fmt::format("image/food/{}.png", -code);
}

std::string tipPicture(int number) {
    return fmt::format("image/help/{}.png", number);
}

} // namespace pebpeb::mode_game
