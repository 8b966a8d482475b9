/*
 * Places existing drawings in a scene by building their catalogue names from enum values, so
 * renumbering Kind, Mood or Food changes which picture appears. Pictures that turn are first
 * centred on the origin and then moved, so they rotate about their own middle.
 */
#include "cast.h"

#include <fmt/core.h>

namespace pebpeb::art::scenes {
namespace {

/// The share of a creature's canvas that its body takes.
constexpr double bodyShare = 0.7;

Box square(Point centre, double size) {
    return {centre.x - size / 2, centre.y - size / 2, size, size};
}

} // namespace

Svg creature(const Pose& pose) {
    // A happy Star gives image/chara/3_2.
    const std::string name = fmt::format("image/chara/{}_{}", static_cast<int>(pose.kind), static_cast<int>(pose.mood));
    // The size is that of the body, so the canvas must be larger: a body of 70 needs a square of
    // 70 / 0.7 = 100.
    return at(pose.centre, embedded(name, square({}, pose.size / bodyShare)), 1, pose.degrees);
}

Svg crowd(std::initializer_list<Pose> poses) {
    Svg all;
    for (const Pose& pose : poses) all += creature(pose);
    return all;
}

// Here the size is the whole canvas, not the body as in a Pose.
Svg food(Food which, Point centre, double size) {
    return embedded(fmt::format("image/food/{}", static_cast<int>(which)), square(centre, size));
}

Svg rainbowStone(Point centre, double size) {
    return embedded("image/effect/stone_3_1", square(centre, size));
}

Svg feverButton(Point centre, double size) {
    return embedded("image/ui/button_fever", square(centre, size));
}

Svg feverOrb(Point centre, double size) {
    return embedded("image/effect/feverpower", square(centre, size));
}

Svg stopwatch(Point centre, double size) {
    return embedded("image/ui/clock", square(centre, size));
}

Svg arrow(Point centre, double length, double degrees) {
    return at(centre, embedded("image/effect/arrow", square({}, length)), 1, degrees);
}

} // namespace pebpeb::art::scenes
