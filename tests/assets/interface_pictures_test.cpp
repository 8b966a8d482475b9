#include <SDL_image.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace pebpeb {
namespace {

namespace fs = std::filesystem;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface load(const fs::path& file) {
    const Surface loaded{IMG_Load(file.c_str()), SDL_FreeSurface};
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

bool isInked(const SDL_Surface& surface, int x, int y) {
    return static_cast<const Uint8*>(surface.pixels)[y * surface.pitch + x * 4 + 3] > 32;
}

/// A picture whose corners are all clear stands on its own, so nothing of it may reach the edge of its canvas.
/// Backdrops, bars and corner pieces fill a corner at least, and run off their canvas on purpose.
bool standsAlone(const SDL_Surface& surface) {
    const int right = surface.w - 1;
    const int bottom = surface.h - 1;
    return !isInked(surface, 0, 0) && !isInked(surface, right, 0) && !isInked(surface, 0, bottom) &&
           !isInked(surface, right, bottom);
}

bool reachesItsEdge(const SDL_Surface& surface) {
    for (int x = 0; x < surface.w; ++x) {
        if (isInked(surface, x, 0) || isInked(surface, x, surface.h - 1)) return true;
    }
    for (int y = 0; y < surface.h; ++y) {
        if (isInked(surface, 0, y) || isInked(surface, surface.w - 1, y)) return true;
    }
    return false;
}

TEST(InterfacePictures, WhatStandsOnItsOwnKeepsClearOfItsEdges) {
    // Clear at the corners and yet meant to run off two sides: they are tiled, stretched or reach the screen's edge.
    const std::set<std::string> runOn = {"image/effect/fever_screenA.png", "image/host/field.png",
                                         "image/ui/ranking_base_modeA.png", "image/ui/startitem_base.png"};
    const fs::path root = PEBPEB_ASSETS;
    int looked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "image")) {
        const std::string path = fs::relative(entry.path(), root).string();
        if (entry.path().extension() != ".png" || path.starts_with("image/chara/")) continue;
        std::string picture = path;
        if (const auto twin = picture.find("@2x"); twin != std::string::npos) picture.erase(twin, 3);
        if (runOn.contains(picture)) continue;

        const Surface surface = load(entry.path());
        ASSERT_TRUE(surface) << path;
        ++looked;
        if (standsAlone(*surface)) {
            EXPECT_FALSE(reachesItsEdge(*surface)) << path;
        }
    }
    EXPECT_GT(looked, 300);
}

} // namespace
} // namespace pebpeb
