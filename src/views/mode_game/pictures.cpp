/*
 * Builds the picture paths that the round and its preloading share, so that both ask for the same
 * files. Nothing is loaded or checked here.
 */
#include "views/mode_game/pictures.h"

#include <fmt/core.h>

#include <algorithm>

namespace pebpeb::mode_game {
namespace {

std::vector<std::string> effectFrames(std::string_view name, int count) {
    std::vector<std::string> paths;
    // Frames count from 1: "smoke" with 2 gives "image/effect/smoke_1.png" and
    // "image/effect/smoke_2.png".
    for (int frame = 1; frame <= count; ++frame) paths.push_back(fmt::format("image/effect/{}_{}.png", name, frame));
    return paths;
}

} // namespace

std::vector<std::string> smokeFrames() {
    return effectFrames("smoke", 2);
}

std::vector<std::string> burstFrames() {
    return effectFrames("eff_1", 4);
}

std::vector<std::string> sparkleFrames() {
    return effectFrames("evol_1", 4);
}

std::vector<std::string> stoneFrames() {
    // The stone begins on its second picture.
    std::vector<std::string> paths = effectFrames("stone_3", 3);
    // Frames 1, 2, 3 become 2, 3, 1, which keeps the cycle's order and changes only where it
    // starts.
    std::ranges::rotate(paths, paths.begin() + 1);
    return paths;
}

std::string tipPicture(int number) {
    return fmt::format("image/help/{}.png", number);
}

std::string wordPicture(std::string_view name) {
    return fmt::format("image/effect/{}.png", name);
}

} // namespace pebpeb::mode_game
