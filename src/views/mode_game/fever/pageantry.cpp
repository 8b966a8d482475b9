#include "views/mode_game/fever/pageantry.h"

#include "framework/display.h"
#include "framework/motion.h"
#include "services/sparkles.h"

namespace pebpeb::mode_game {
namespace {

constexpr Sparkle sparkles[] = {
    {'B', {26, 112}, 0.5},  {'C', {34, 158}, 0.3},  {'D', {14, 196}, 0.3},   {'B', {32, 234}, 0.4},
    {'C', {12, 280}, 0.4},  {'D', {28, 318}, 0.4},  {'B', {18, 352}, 0.3},   {'D', {30, 392}, 0.35},
    {'C', {298, 114}, 0.3}, {'D', {304, 152}, 0.4}, {'B', {298, 188}, 0.35}, {'C', {306, 232}, 0.5},
    {'D', {294, 274}, 0.2}, {'B', {312, 306}, 0.5}, {'C', {290, 356}, 0.25}, {'D', {304, 390}, 0.4},
};

/// A group of one picture side by side, which begins at the group's origin.
Node addStrip(Node parent, const std::string& path, int count) {
    const Node strip = parent.addGroup();
    for (int i = 0; i < count; ++i) {
        const Node tile = setImage(strip, path).scaled(0.5);
        tile.at((i + 0.5) * tile.shownWidth(), 0);
    }
    return strip;
}

/// Gives the banner's height.
double openBanner(Node cutIn) {
    const Node banner = setImage(cutIn, "image/effect/fever_catinC.png").at(screen.centre());
    banner.set({.scale = 0.5, .alpha = 0});
    banner.animate().wait(500ms).to(200ms, {.alpha = 1}).wait(800ms).to(500ms, {.alpha = 0});

    const Node slit = cutIn.addRect(banner.boundsOnScreen(), {0, 0, 0});
    slit.set({.yScale = 0.01}).animate().to(500ms, {.yScale = 1}).wait(200ms).thenRemove();
    return banner.toFront().shownHeight();
}

/// `side` is -1 for the row above the banner, which runs left, and 1 for the one below, which runs right.
void runChevrons(Node cutIn, double bannerHeight, int side) {
    const Node row = addStrip(cutIn, "image/effect/fever_catinA.png", 10);
    const double farLeft = 480 - row.width();
    row.at(side < 0 ? 0 : farLeft, screen.centre().y + side * row.height() / 2);
    row.animate().to(cutInTime, {.x = side < 0 ? farLeft : 0});
    row.animate().by(500ms, {.y = side * bannerHeight / 2}).wait(1000ms).to(500ms, {.alpha = 0});
}

void addBunting(Node decoration) {
    constexpr int tiles = 3;
    const Node upper = addStrip(decoration, "image/effect/fever_screenA.png", tiles);
    const Node lower = addStrip(decoration, "image/effect/fever_screenA.png", tiles);
    const double tileWidth = upper.width() / tiles;
    repeatMotion(upper.at(0, 75), 2000ms, {.x = -tileWidth});
    lower.at(screen.width - lower.width(), 425);
    repeatMotion(lower, 2000ms, {.x = lower.x() + tileWidth});
}

} // namespace

void showCutIn(Node layer, Callback onEnd) {
    const Node cutIn = layer.addGroup();
    addCover(cutIn, 200);
    const double bannerHeight = openBanner(cutIn);
    for (const int side : {-1, 1}) runChevrons(cutIn, bannerHeight, side);
    // A pause menu that opened while the fever button bounced goes with it, so that the fever runs.
    cutIn.animate().wait(cutInTime).then([layer, onEnd = std::move(onEnd)] {
        // Emptying the layer ends this animation, and what it holds.
        const Callback end = onEnd;
        allDelete(layer);
        end();
    });
}

Node addFeverDecoration(Node layer) {
    const Node decoration = layer.addGroup().toBack().setVisible(false);
    addBunting(decoration);
    addSparkles(decoration, sparkles);
    return decoration;
}

} // namespace pebpeb::mode_game
