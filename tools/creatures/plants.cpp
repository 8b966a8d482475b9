// The creatures that grow: flowers, trees, fruit and vegetables.

#include "cast.h"

namespace pebpeb::art {
namespace {

using namespace palette;

Svg starFlower(const Figure& f) {
    const Svg petals = around(5, piece({"M0 -6C-20 -12 -13 -26 0 -32C13 -26 20 -12 0 -6Z"}, pink) +
                                     stroke({"M0 -19V-25"}, white, 1.6));
    // The petals are 72 degrees apart, so a start of 36 puts each leaf midway between two of them.
    // The disc of radius 17 then covers the inner ends of both rings.
    return around(5, leaf({0, -8}, 20, 0, pine), 36) + petals + solid(circle({}, 17), yellow) +
           f.face({0, -1}, 0.7, {.eyes = Eyes::Starry});
}

Svg mossBall(const Figure& f) {
    const Svg tufts = around(9, stroke({"M-3 -21l1 -4M1 -21l2 -4"}, Colour{0x9be07a}, 1.5));
    const Svg frost = piece({"M-17 -24Q0 -39 17 -24Q13 -18 8 -22Q3 -14 -2 -21Q-10 -16 -17 -24Z"}, ice);
    // The tufts are clipped to the ball, but the frost is laid on afterwards because its crest
    // rises above the ball's edge and would be cut off as a marking. The two bubbles rise by 4 and
    // 2 units per swing, so they drift apart.
    return solid(scalloped({}, 29, 29, 22), Colour{0x46ad58}, tufts) + frost +
           f.face({0, 1}, 1, {.mouth = Mouth::Pout}) + bubble({31, -22 - 4 * f.swing()}, 4.5) +
           bubble({25, -34 - 2 * f.swing()}, 2.8);
}

Svg kelp(const Figure& f) {
    // The literals join into one path. The space that ends the first keeps 50 and 10 apart, which
    // would otherwise read as 5010; the second needs none, since the third starts with a command
    // letter.
    const Shape frond{"M0 -58C14 -52 8 -44 17 -37C25 -28 13 -22 20 -12C28 -2 17 4 22 13C26 24 12 28 16 38C18 48 12 50 "
                      "10 56H-10C-17 48 -9 42 -17 34"
                      "C-24 26 -15 20 -22 11C-27 0 -15 -4 -21 -15C-25 -26 -12 -28 -17 -37C-18 -48 -6 -48 0 -58Z"};
    const Svg veins =
        stroke({"M0 -48Q4 -34 0 -20M0 18Q-4 36 0 54M0 30L9 22M-1 41L-9 33M1 -30L-8 -37"}, Colour{0xb8ecb0}, 2, 0.8);
    const Svg floats =
        piece(circle({-9, 52}, 5), violet) + piece(circle({8, 53}, 5), violet) + piece(circle({0, 54}, 5.5), violet);
    // Only the frond sways. Its pivot at (0, 50) lies among the floats, which are drawn later and
    // hide the foot, so the joint stays closed. At a swing of 1 the tip, 108 units above the
    // pivot, moves about 4 sideways.
    return turned({0, 50}, 2.2 * f.swing(),
                  solid(frond, vertical(Colour{0x4fc49a}, Colour{0x1f8468}), veins) +
                      f.face({0, -4}, 0.85, {.eyes = Eyes::Sleepy})) +
           floats;
}

Svg flowerPot(const Figure& f) {
    constexpr Colour clay{0xe58650};
    const Svg flower = limb({"M0 -22V-34"}, foliage, 2) + leaf({0, -25}, 16, -65) + leaf({0, -25}, 16, 65) +
                       blossom({0, -39}, 10, pink);
    // The flower turns on a point behind the tuft of green, so its foot stays hidden while it
    // sways. The pot and then its rim come later and cover the tuft's lower half.
    return turned({0, -20}, 9 * f.swing(), flower) + piece(scalloped({0, -19}, 21, 6, 12), pine) +
           solid(f.shape(6), clay) + piece(rectangle({-29, -19, 58, 12}, 4), lighter(clay, 0.15)) +
           f.face({0, 10}, 0.88);
}

Svg gatePine(const Figure& f) {
    const auto cane = [](double x, double top) {
        // The cane's top edge slopes up to the right at about 33 degrees, and the pale ellipse is
        // tilted by -35 to lie along it as the cut end.
        return at({x, top},
                  piece({"M-7 9L7 0V50H-7Z"}, foliage) + at({0, 5.5}, piece(ellipse({}, 8, 4.5), cream), 1, -35));
    };
    const Svg needles = both(piece(star({19, 5}, 9, 13, 7), pine));
    const Svg straw = stroke({"M-18 8V46M18 8V46"}, Colour{0xc9983c}, 1.4) + band(35, 39, crimson);
    // Each cane is 50 long, so they end at y 8, 21 and 23, all behind the straw wrap that starts
    // at y 7. The tallest has just 1 unit to spare: raise it further and its end shows.
    return cane(0, -42) + cane(-13, -29) + cane(13, -27) + needles +
           solid(polygon({{-26, 7}, {25, 7}, {19, 45}, {-20, 45}}, 5), Colour{0xf4d27a}, straw) +
           blossom({-13, 3}, 7 + f.swing(), red) + piece(circle({10, 2}, 5.5), orange) + f.face({0, 20}, 0.8);
}

Svg radish(const Figure& f) {
    const Svg leaves = leaf({-4, -32}, 22, -48, pine) + leaf({4, -32}, 22, 48, pine) + leaf({0, -31}, 20, 0);
    // The gradient's last stop is milk, the body's own colour, which lets the green fade into the
    // root without a visible line.
    const Svg marks = fill(rectangle({-30, -40, 60, 30}), linear({{0, Colour{0xa9dd6c}}, {1, milk}})) +
                      stroke({"M-17 12h8M8 18h8M-9 25h6"}, Colour{0xc9b592}, 1.6);
    return inked({"M0 34Q0 43 6 45"}) + leaves + f.body(milk, marks) + f.face({0, -8}, 0.9);
}

Svg tomato(const Figure& f) {
    // The star is flattened around its own centre and only then moved to y -33. Scaling after the
    // move would also shrink the distance and leave it at about y -18.
    const Svg calyx = at({0, -33}, transformed("scale(1 0.55)", piece(star({}, 6, 26, 9, 2), pine)));
    return f.body(Colour{0xff5236}, both(stroke({"M12 -34Q30 -22 32 -4"}, crimson, 2, 0.6))) + calyx +
           limb({"M0 -34Q-1 -44 6 -48"}, foliage, 3.6) + f.face({0, 4}, 1.4);
}

Svg mossMountain(const Figure& f) {
    const Svg moss = patch({"M-60 -50H60V-2Q50 6 40 -2Q30 6 22 -6Q12 0 4 -9Q-6 0 -15 -8Q-24 4 -34 -3Q-46 8 -60 -2Z"},
                           Colour{0x58a03a}) +
                     dots({{-20, -20}, {6, -28}, {22, -17}, {-5, -18}}, 2.2, Colour{0xb6e36a});
    const Svg cracks = stroke({"M-44 18l7 6l-3 8M46 14l-6 8l6 7"}, coal, 1.8, 0.5);
    const Svg toadstool = piece(rectangle({-3, -9, 6, 11}, 2), milk) + piece({"M-10 -7C-10 -21 10 -21 10 -7Z"}, red) +
                          dots({{-4, -11}, {3, -13}}, 1.6, white);
    // Toadstool and pine tree are drawn first, so the mountain covers their feet. Inside it the
    // moss comes after the cracks and hides whatever part of them it overlaps.
    return at({25, -29}, toadstool, 1, 30) + at({-6, -38}, piece({"M0 -15L6 -7H3L9 1H-9L-3 -7H-6Z"}, pine)) +
           f.body(Colour{0xa3a09c}, cracks + moss) + f.face({0, 12}, 1.4, {.eyes = Eyes::Sleepy});
}

Svg bamboo(const Figure& f) {
    const Svg joints = piece(rectangle({-18, -29, 35, 6}, 3), Colour{0xd8eea0}) +
                       piece(rectangle({-18, 25, 35, 6}, 3), Colour{0xd8eea0});
    // The trunk is centred on x -0.5, and the joints, the cut end and the face all share that
    // centre. The upper leaves come first so that the cut end hides where they start.
    return leaf({4, -54}, 24, 22, pine) + leaf({-2, -54}, 21, -32, pine) +
           f.body(Colour{0x94d24e}, stroke({"M-9 -50V-34M-9 37V52"}, white, 3, 0.5), 6) +
           piece(ellipse({-0.5, -54}, 13, 4.5), cream) + joints + leaf({5, 27}, 17, 150, pine) +
           f.face({-0.5, -3}, 0.7);
}

Svg grapes(const Figure& f) {
    constexpr Colour skin{0x9552d6};
    const Svg berry = solid(circle({0, -21}, 10.5), skin) + dots({{-3, -25}}, 2, white, 0.7);
    return turned({0, -28}, 7 * f.swing(), limb({"M0 -26Q-2 -35 -7 -38"}, bark, 2.4) + leaf({0, -28}, 22, 76)) +
           around(8, berry, 22.5) + solid(circle({}, 19), lighter(skin, 0.3)) + f.face({0, -1}, 0.8);
}

Svg tulip(const Figure& f) {
    const Svg leaves = both(piece({"M0 39Q2 18 28 17Q26 40 0 39Z"}, foliage) + stroke({"M5 35L20 24"}, pine, 1.4));
    const Shape cup{"M-25 -35Q-14 -32 -9 -22Q0 -30 9 -22Q14 -32 25 -35C35 0 20 16 0 16C-20 16 -35 0 -25 -35Z"};
    // The back petal has to precede the cup to show only between its points. The stalk starts at y
    // 10, inside the cup, which reaches down to 16.
    return limb({"M0 10V37"}, pine, 5) + leaves + solid({"M-16 -20Q-12 -34 0 -41Q12 -34 16 -20Z"}, Colour{0xe8457c}) +
           solid(cup, vertical(Colour{0xff6f9f}, Colour{0xffd0a0}), gloss({-18, -19}, 5)) +
           f.face({0, -5}, 0.95, {.eyes = Eyes::Lashes});
}

Svg cabbage(const Figure& f) {
    constexpr Colour vein{0xf0ffd8};
    const Svg outer = piece({"M-2 31C24 36 38 8 30 -14Q22 -10 24 0Q15 2 16 13Q6 15 -2 31Z"}, Colour{0x5cb84a}) +
                      stroke({"M7 27Q24 19 28 -3M18 20l-1 -4M24.5 10l-2 -4"}, vein, 1.4);
    const Svg folds = stroke({"M-26 -14Q-6 -12 10 -30M-2 -19Q12 -14 24 -18"}, Colour{0x6cae44}, 1.8);
    // The turn is inside both, so the outer leaves open and close together as mirror images. With
    // the two calls exchanged, they would lean the same way.
    return f.body(Colour{0xc4ec8c}, folds) + both(turned({0, 30}, 3 * f.swing(), outer)) + f.face({0, -2}, 0.85);
}

Svg sunflower(const Figure& f) {
    const Svg petal = piece({"M0 -22C-14 -32 -7 -43 0 -49C7 -43 14 -32 0 -22Z"}, yellow);
    const Svg seeds = around(14, dots({{0, -24}}, 1.5, ink, 0.55));
    // Twelve petals are 30 degrees apart, and the darker ring starts at 15 so that it fills the
    // gaps in the front one. Only the petals turn; disc, seeds and face stay upright and cover the
    // petals' feet.
    return turned({}, 5 * f.swing(),
                  around(12, piece({"M0 -22C-14 -32 -7 -43 0 -48C7 -43 14 -32 0 -22Z"}, Colour{0xffa41f}), 15) +
                      around(12, petal)) +
           solid(circle({}, 29), Colour{0xcf8d48}, seeds) + f.face({0, -1}, 1.05);
}

Svg frostedTree(const Figure& f) {
    const auto tier = [](double top, double bottom, double reach) {
        // The snow is an ellipse centred on the tier's tip and wider than its base, so clipping
        // trims it to the slopes. Its height follows the tier: 68% of 77 units, or about 52, for
        // the lowest.
        const Svg snow = fill(scalloped({0, top}, reach + 6, (bottom - top) * 0.68, 16), Colour{0xf4fcff});
        return solid(polygon({{0, top}, {reach, bottom}, {-reach, bottom}}, 7), Colour{0x4aa8a0}, snow);
    };
    // The tiers go from bottom to top, each covering the tip of the one below. The lowest also
    // hides the first 5 units of the trunk.
    return at({-1.5, 0}, piece(rectangle({-12, 38, 24, 20}, 4), bark) + tier(-34, 43, 39) + tier(-50, -3, 26) +
                             tier(-63, -27, 17) + f.face({0, 11}, 0.8, {.eyes = Eyes::Sleepy}) +
                             sparkle({22, -36}, 7, ice) + sparkle({-27, -14}, 5, ice));
}

Svg watermelon(const Figure& f) {
    constexpr Colour stripe{0x1c5a34};
    const Svg stripes = both(stroke({"M5 -42l7 8l-3 7l7 7l-2 9M18 -38l9 8l-1 7l8 6l-1 9"}, stripe, 5));
    const Svg cut =
        patch({"M-44 -11H44V44H-44Z"}, foliage) + fill({"M-34.5 -9A35.6 35.6 0 1 0 34.5 -9Z"}, cream) +
        fill({"M-30.5 -9A32 32 0 1 0 30.5 -9Z"}, Colour{0xff6470}) +
        both(fill(ellipse({17, 21}, 1.6, 2.6) + ellipse({6, 27}, 1.6, 2.6) + ellipse({25, -2}, 1.6, 2.6), ink));
    return turned({0, -40}, 12 * f.swing(), limb({"M0 -39C-4 -52 12 -54 9 -47"}, foliage, 2)) +
           f.body(Colour{0x4cb850}, stripes + cut) + f.face({0, 4}, 1.15);
}

Svg pumpkin(const Figure& f) {
    constexpr Colour rind{0xff8c22};
    const Svg grin = outlined({"M-21 8L-12 13L-7 9L0 14L7 9L12 13L21 8Q14 26 0 25Q-14 26 -21 8Z"},
                              f.swing() == 0 ? yellow : cream, 1.8);
    // The face is asked for no mouth because the grin is drawn separately, last of all, with a
    // colour that changes whenever swing is not 0. The side lobes sit behind the middle one, which
    // hides their inner halves.
    return at({-1, -2}, limb({"M0 -32Q0 -42 7 -44"}, pine, 6) + leaf({-3, -35}, 20, -70) +
                            both(solid(ellipse({31, 0}, 24, 32), darker(rind, 0.08))) +
                            solid(ellipse({}, 33, 35), rind, gloss({-14, -22}, 7)) +
                            f.face({0, -6}, 1.3, {Eyes::Fierce, Mouth::None}) + grin);
}

Svg mapleLeaf(const Figure& f) {
    // The points run clockwise from the tip. Apart from the two at x 0 they form seven mirrored
    // pairs, so a change on one side needs its twin on the other, or the mirrored veins no longer
    // fit.
    const Shape blade = polygon({{0, -49},
                                 {13, -24},
                                 {34, -37},
                                 {30, -12},
                                 {49, -4},
                                 {31, 12},
                                 {38, 32},
                                 {12, 33},
                                 {0, 41},
                                 {-12, 33},
                                 {-38, 32},
                                 {-31, 12},
                                 {-49, -4},
                                 {-30, -12},
                                 {-34, -37},
                                 {-13, -24}},
                                3);
    const Svg veins = stroke({"M0 -38V-16"}, cream, 1.8, 0.8) +
                      both(stroke({"M27 -28L18 -16M40 -3H28M30 26L22 19"}, cream, 1.8, 0.8));
    return turned({}, 5 * f.swing(),
                  limb({"M0 38Q0 46 6 50"}, bark, 2.6) +
                      solid(blade, radial({{0.15, gold}, {0.6, orange}, {1, crimson}}), veins) +
                      f.face({0, 2}, 1.2, {.mouth = Mouth::Cat}));
}

} // namespace

// The number ties a function to its record, so it must change together with the data, while the
// order of entries may change freely.
std::vector<Portrait> plants() {
    return {{13, starFlower}, {16, mossBall},     {18, kelp},        {24, flowerPot}, {28, gatePine},  {31, radish},
            {36, tomato},     {46, mossMountain}, {49, bamboo},      {52, grapes},    {59, tulip},     {62, cabbage},
            {80, sunflower},  {82, frostedTree},  {108, watermelon}, {110, pumpkin},  {111, mapleLeaf}};
}

} // namespace pebpeb::art
