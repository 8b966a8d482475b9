#include "cast.h"

#include <fmt/core.h>

#include <array>

namespace pebpeb::art::scenes {
namespace {

Box square(Point centre, double size) {
    return {centre.x - size / 2, centre.y - size / 2, size, size};
}

} // namespace

Svg creature(const Pose& pose) {
    using namespace palette;
    const std::array colours{orange, cream, red, yellow, blue, lighter(blue, 0.5), grey, white, green, violet, wood};
    const Svg body = outlined(circle({}, 30), shaded(colours[static_cast<std::size_t>(pose.kind) % colours.size()])) +
                     fill(circle({-10, 0}, 4) + circle({10, 0}, 4), ink) + stroke({"M-5 9Q0 14 5 9"}, ink, 2);
    return at(pose.centre, body, pose.size / 60, pose.degrees);
}

Svg crowd(std::initializer_list<Pose> poses) {
    Svg all;
    for (const Pose& pose : poses) all += creature(pose);
    return all;
}

Svg food(Food which, Point centre, double size) {
    return embedded(fmt::format("image/food/{}", static_cast<int>(which)), square(centre, size));
}

Svg rainbowStone(Point centre, double size) {
    return outlined(star(centre, 3, size * 0.45, size * 0.45), shaded(palette::violet));
}

Svg feverButton(Point centre, double size) {
    return outlined(circle(centre, size * 0.45), shaded(palette::orange));
}

Svg feverOrb(Point centre, double size) {
    return glow(centre, size / 2, palette::orange);
}

} // namespace pebpeb::art::scenes
