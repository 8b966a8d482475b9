// The creatures of fire, ice and the sky.

#include "cast.h"

namespace pebpeb::art {
namespace {

using namespace palette;

Svg ember(const Figure& f) {
    const Shape fire{
        "M0 26C-30 26 -30 -4 -20 -24Q-16 -18 -12 -18Q-8 -28 2 -33Q3 -24 11 -19Q17 -21 19 -27C30 -6 32 26 0 26Z"};
    const Svg core = fill({"M0 25C-24 24 -21 -2 -11 -9Q-4 -10 0 -19Q5 -10 12 -9C22 0 23 24 0 25Z"}, Colour{0xffe45c});
    const Svg blaze = solid(fire, vertical(Colour{0xf0382c}, Colour{0xff9a2e}), core);
    // Even frames show the blaze mirrored, so the fire flickers without a second drawing. The star
    // and the face are added outside the flip and keep their sides.
    return (f.frame() % 2 == 0 ? mirrored(blaze) : blaze) +
           piece(star({27, -22 - 4 * f.swing()}, 5, 5.5, 2.8), yellow) +
           f.face({0, 5}, 0.82, {Eyes::Starry, Mouth::Fangs});
}

Svg iceberg(const Figure& f) {
    const Svg facets = fill({"M-4 -52L-41 -10L-22 -14L-14 -24L-4 -14L8 -26L18 -17L31 -22Z"}, white) +
                       fill({"M18 -17L31 -24L38 26L24 22Z"}, Colour{0x68c0ec}) +
                       stroke({"M-4 -50L8 -26M-22 -14L-27 20"}, Colour{0xd8f6ff}, 1.6);
    // The water spans x = -52 to 44 and slides 4 units either way, so at the extremes its edges
    // stand at -48 and 40. It has to overrun the body there, or a gap would open beside it.
    const Svg sea =
        at({4 * f.swing(), 0}, patch({"M-52 28q8 -7 16 0t16 0t16 0t16 0t16 0t16 0V54H-52Z"}, Colour{0x3a8ee0}));
    return solid(f.shape(4), Colour{0xa8e4fa}, facets + sea) + f.face({-2, 2}, 1.15) +
           sparkle({24, -38}, 8 + 2 * f.swing());
}

Svg steamPuff(const Figure& f) {
    const Svg wisps = steam({-13, -26}, 12, 14 * f.swing()) + steam({13, -26}, 12, 14 * f.swing());
    const Svg towel = piece(rectangle({-10, -34, 20, 9}, 3), blue) + stroke({"M-7 -29.5H7"}, white, 1.6);
    return at({0, -2}, wisps, 1) + solid(scalloped({}, 27, 27, 9), vertical(Colour{0xeaf6ff}, Colour{0xffd2cc})) +
           towel + f.face({0, 1}, 1.05, {Eyes::Sleepy, Mouth::Pout});
}

Svg redPlanet(const Figure& f) {
    constexpr Colour dust{0xe8703c};
    // A lighter disc, 1.5 smaller and moved right and down, leaves a dark crescent at the upper
    // left. The radius must be greater than 1.5; the smallest crater, of radius 4, gets an inner
    // disc of 2.5.
    const auto crater = [&](Point centre, double radius) {
        return fill(circle(centre, radius), darker(dust, 0.3)) +
               fill(circle({centre.x + 1, centre.y + 1.5}, radius - 1.5), darker(dust, 0.12));
    };
    const Svg ground = stroke({"M-52 -20Q-20 -30 6 -22T52 -24M-52 26Q-20 36 6 30T52 28"}, Colour{0xf8a468}, 7) +
                       fill(scalloped({0, -50}, 22, 10, 10), milk) + crater({30, -18}, 8) + crater({-36, 6}, 6) +
                       crater({16, 37}, 7) + crater({-20, 33}, 4);
    // The flag flutters about a point on the upright pole, and only then is the whole thing
    // tilted, so both can be drawn as if the pole stood at x = 0.
    const Svg flag = turned({}, 34,
                            limb({"M0 -48V-72"}, steel, 1.4) +
                                turned({0, -66}, 8 * f.swing(), piece({"M1 -73L18 -66L1 -59Z"}, green)));
    return flag + f.body(dust, ground) + f.face({0, 1}, 1.6);
}

Svg fullMoon(const Figure& f) {
    constexpr Colour shadow{0xf0c850};
    // Drawn for the right ear. The mirrored copy turns the opposite way, so the ears spread and
    // close together.
    const Svg ears =
        both(turned({14, -34}, 8 * f.swing(),
                    piece({"M6 -36C2 -60 26 -60 23 -30Z"}, Colour{0xffec8c}) + stroke({"M14 -38L15 -48"}, pink, 4)));
    const Svg craters = dots({{22, -18}}, 7, shadow) + dots({{-29, -2}, {8, -28}, {31, -3}}, 3.6, shadow);
    return ears + f.body(Colour{0xffec8c}, craters) +
           at({3 * f.swing(), 0}, piece(scalloped({-21, 32}, 21, 7, 9), Colour{0xb9b4ec})) +
           f.face({0, 2}, 1.3, {Eyes::Sleepy, Mouth::Cat});
}

} // namespace

std::vector<Portrait> elements() {
    return {{12, ember}, {22, iceberg}, {23, steamPuff}, {95, redPlanet}, {109, fullMoon}};
}

} // namespace pebpeb::art
