// The dolls, charms and gifts of the year's feasts.

#include "cast.h"

namespace pebpeb::art {
namespace {

using namespace palette;

constexpr Colour skin{0xffe6d0};

Svg luckyBag(const Figure& f) {
    const Svg treats =
        at({0, -2 * f.swing()}, piece(circle({-9, -21}, 7), blue) + piece(star({9, -23}, 5, 10, 5, 1.5), yellow));
    const Svg waves = stroke({"M-30 42q5 -8 10 0q5 -8 10 0q5 -8 10 0q5 -8 10 0q5 -8 10 0q5 -8 10 0"}, gold, 2);
    const Svg cord = both(limb({"M0 -3C10 -12 20 -2 0 -3L8 5"}, gold, 1.8));
    // The treats come before the bag's frill, which hides their lower parts as they bob by 2
    // units.
    return at({0.5, 0}, treats + piece({"M-12 -2L-22 -17Q-14 -20 -8 -15Q0 -20 8 -15Q14 -20 22 -17L12 -2Z"}, crimson) +
                            solid({"M-12 -4H12C34 10 36 48 16 48H-16C-36 48 -34 10 -12 -4Z"}, crimson,
                                  waves + fill(ellipse({0, 21}, 21, 14), cream)) +
                            cord + f.face({0, 19}, 0.8));
}

Svg daruma(const Figure& f) {
    const Svg marks = patch({"M0 -21C22 -28 30 -8 23 6Q16 15 0 15T-23 6C-30 -8 -22 -28 0 -21Z"}, skin) +
                      stroke({"M0 21V31"}, gold, 3.6) + both(stroke({"M10 20Q12 25 9 30M20 16Q23 21 19 26"}, gold, 3));
    const Svg whiskers = both(fill({"M4 -13Q12 -22 21 -14Q12 -16 4 -11Z"}, ink));
    // Body, brows and face turn together about the origin, so nothing slides across the body as it
    // rocks.
    return turned({}, 10 * f.swing(),
                  f.body(crimson, marks) + whiskers + f.face({0, -4}, 0.95, {.mouth = Mouth::Pout}));
}

Svg courtDoll(const Figure& f) {
    // The milk collar is laid over a larger foliage one, and their tips at y = 16 and 24 leave a
    // green border. In the other order the milk one would be hidden.
    const Svg layers = patch({"M-20 -4L0 24L20 -4Z"}, foliage) + patch({"M-14 -4L0 16L14 -4Z"}, milk) +
                       blossom({-20, 40}, 6, white) + blossom({21, 42}, 6, white) + band(50, 58, gold);
    const Svg head = solid(rectangle({-25, -42, 50, 48}, 22), coal) +
                     patch({"M-19 -22H19V-12C19 6 -19 6 -19 -12Z"}, skin) +
                     piece({"M-8 -40L-10 -52L-4 -47L0 -55L4 -47L10 -52L8 -40Z"}, gold);
    // The pivot is the point where the fan's ribs meet, so that point stays put while the wide
    // edge sways.
    const Svg fan = turned({0, 42}, 10 * f.swing(),
                           piece({"M0 42L-16 28Q0 16 16 28Z"}, gold) + stroke({"M0 40L-7 26M0 40L7 26"}, crimson, 1.2));
    return at({-1, 0},
              solid({"M-16 -4H16Q36 24 32 44Q30 55 20 55H-20Q-30 55 -32 44Q-36 24 -16 -4Z"}, Colour{0xf0527c}, layers) +
                  head + fan + f.face({0, -13}, 0.72, {.eyes = Eyes::Lashes}));
}

Svg paintedEgg(const Figure& f) {
    const Svg paint = band(-45, -20, pink) + stroke({"M-32 -18l8 -5l8 5l8 -5l8 5l8 -5l8 5l8 -5l8 5"}, white, 4.4) +
                      fill({"M-36 20q6 -6 12 0t12 0t12 0t12 0t12 0t12 0V40H-36Z"}, Colour{0x6cd4c0}) +
                      dots({{-16, 27}, {0, 29}, {16, 27}}, 2.8, white) + dots({{-7, -31}, {7, -31}}, 2.4, yellow);
    // The egg's outline is fixed and independent of f.shape. Its pattern and face sit inside the
    // same turn and tilt with it.
    return turned({}, 8 * f.swing(),
                  solid({"M0 -40C20 -40 33 -14 33 4C33 24 18 36 0 36S-33 24 -33 4C-33 -14 -20 -40 0 -40Z"},
                        Colour{0xfff3b0}, paint) +
                      f.face({0, -1}, 1.1));
}

Svg sunshineDoll(const Figure& f) {
    const Svg skirt = solid({"M-14 6H14Q32 20 41 40Q30 47 21 40Q10 47 0 41Q-10 47 -21 40Q-30 47 -41 40Q-32 20 -14 6Z"},
                            Colour{0xeef6ff}, stroke({"M-10 20L-20 40M10 20L20 40"}, Colour{0xb0c8e4}, 1.6));
    const Svg sun = outlined(star({0, 30}, 8, 9, 5.5), orange, 1) + dots({{0, 30}}, 4.4, yellow);
    const Svg bow = both(piece({"M0 14L13 9V20Z"}, blue)) + piece(circle({0, 14}, 3.2), blue);
    // The pivot lies one unit from the middle of the hanging loop, at y = -39, so the doll swings
    // as if from a string: the loop hardly moves, while the hem, some 80 units below, moves most.
    return turned({0, -40}, 4 * f.swing(),
                  limb(ellipse({0, -39}, 5, 8), gold, 1.4) + skirt + sun + solid(ellipse({0, -10}, 29, 23), white) +
                      bow + f.face({0, -11}, 1));
}

Svg santa(const Figure& f) {
    const Svg beard = solid(scalloped({0, 24}, 33, 17, 13), white);
    // The bobble sinks as the swing grows, from y = -30 at swing -1 to -24 at swing 1.
    const Svg hat = solid({"M-34 -22C-28 -56 24 -60 42 -30L30 -30L34 -22Z"}, crimson) + horn({-22, -34}, 17, -32) +
                    piece(rectangle({-38, -28, 76, 13}, 6.5), white) +
                    piece(scalloped({44, -27 + 3 * f.swing()}, 6, 6, 7), white);
    const Svg moustache = both(piece({"M0 7Q10 2 20 11Q8 19 0 11Z"}, white)) + piece(circle({0, 5}, 4.6), red);
    // The face is asked for no mouth because its own would land at -4 + 7.5 * 1.25, about 5.4,
    // under the nose and moustache. The separate smile at 9 + 7.5 * 1.2 = 18 shows on the beard,
    // and it takes its mood from the same frame, so eyes and mouth still laugh together.
    return f.body(Colour{0xffb8a0}) + beard + hat + f.mouth({0, 9}, 1.2, Mouth::Smile) +
           f.face({0, -4}, 1.25, {.mouth = Mouth::None}) + moustache;
}

} // namespace

std::vector<Portrait> festivals() {
    return {{73, luckyBag}, {101, daruma}, {103, courtDoll}, {104, paintedEgg}, {106, sunshineDoll}, {112, santa}};
}

} // namespace pebpeb::art
