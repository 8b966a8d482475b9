// The creatures that swim, drift or wriggle.

#include "cast.h"

namespace pebpeb::art {
namespace {

using namespace palette;

/// Hangs from `root` and waves with the frames.
Svg tentacle(const Figure& f, Point root, double length, Colour colour, double width) {
    // Only the sign of the swing picks the curve, so there are just two shapes, and a swing of
    // zero takes the positive one.
    const double bend = f.swing() < 0 ? -1 : 1;
    // The second half uses t, which reflects the first control point and so bows the other way. A
    // length of 16 with a bend of 1 gives q5 4 0 8, then t0 8: the limb bows right, then left, and
    // ends 16 straight below its root.
    const Shape wave{"M0 0q" + std::to_string(5 * bend) + " " + std::to_string(length / 4) + " 0 " +
                     std::to_string(length / 2) + "t0 " + std::to_string(length / 2)};
    return at(root, limb(wave, colour, width), 1, 5 * f.swing());
}

Svg jellyfish(const Figure& f) {
    constexpr Colour arms{0xd9b8ff};
    // The middle arm stays outside both(), which would draw it twice. All the roots lie at y 10,
    // above the bell's lower edge, so the bell painted afterwards hides where they start.
    const Svg trailing = both(tentacle(f, {25, 10}, 16, arms, 4) + tentacle(f, {13, 10}, 23, arms, 4)) +
                         tentacle(f, {0, 10}, 29, arms, 4);
    const Shape bell{
        "M-39 12C-40 -39 40 -39 39 12Q33 21 26 14Q20 22 13 15Q6 22 0 15Q-6 22 -13 15Q-20 22 -26 14Q-33 21 -39 12Z"};
    return trailing +
           solid(bell, vertical(Colour{0x7cc4ff}, Colour{0xcfa2ff}),
                 gloss({-17, -15}, 7) + dots({{16, -17}, {25, -9}, {7, -20}}, 2.6, white, 0.7)) +
           f.face({0, -1}, 1.05);
}

Svg poisonJellyfish(const Figure& f) {
    constexpr Colour venom{0xb6f03c};
    // With an even number of arms there is no middle one, so the mirrored pairs are the whole set.
    const Svg trailing = both(tentacle(f, {22, 6}, 16, venom, 3.6) + tentacle(f, {8, 8}, 24, venom, 3.6));
    const Shape bell{"M-31 8C-34 -43 34 -43 31 8L24 15L17 10L9 17L0 11L-9 17L-17 10L-24 15Z"};
    const Svg spots = dots({{-15, -21}, {12, -23}, {25, -11}}, 4.5, venom) + dots({{-2, -26}, {-26, -9}}, 2.6, venom);
    return trailing + solid(bell, Colour{0x6a2c9c}, spots) + f.face({0, -5}, 0.95, {Eyes::Fierce, Mouth::Fangs, true});
}

Svg seaSlug(const Figure& f) {
    // The feeler's bands are turned together with its limb, so they stay on it as it sways. The
    // later mirroring makes the pair lean in opposite directions.
    const Svg feeler = turned({11, -8}, 8 * f.swing(),
                              limb({"M10 -8L15 -22"}, orange, 6) + stroke({"M11 -17l5 2M12.5 -21l5 2"}, cream, 1.3));
    const Svg gills = leaf({21, 2}, 18, 20, pine) + leaf({21, 4}, 18, 58, pine);
    const Svg stripes = stroke({"M0 -13V-2M-19 -7Q-26 6 -25 22M19 -7Q26 6 25 22"}, yellow, 3);
    return gills + both(feeler) + piece(scalloped({0, 26}, 28, 6, 12), yellow) +
           solid({"M-27 23C-31 -24 31 -24 27 23Q0 32 -27 23Z"}, Colour{0x6f8dff}, stripes) +
           f.face({0, 9}, 0.85, {.mouth = Mouth::Cat});
}

Svg octopus(const Figure& f) {
    constexpr Colour skin{0xf2606a};
    const Svg arms = both(limb({"M20 10Q24 33 34 30Q40 27 36 21"}, skin, 8) + limb({"M8 12Q7 33 17 31"}, skin, 8) +
                          dots({{27, 28}, {33, 30}, {11, 29}}, 1.6, cream));
    // The band runs from -40 to 40, wider than the head's radius of 33, so its ends are trimmed by
    // the head even when tilted.
    const Svg headband = turned({}, -6,
                                patch(rectangle({-40, -25, 80, 8}), white) +
                                    dots({{-20, -21}, {-10, -21}, {0, -21}, {10, -21}, {20, -21}}, 1.7, navy));
    // The leaves' foot follows the tilt of the headband, whose middle line stands near y -24 at x
    // = 26. Change the tilt and this point has to move too.
    const Svg knot = leaf({26, -23}, 13, 15, milk) + leaf({26, -23}, 13, 85, milk);
    return at({0.5, 0}, arms + knot + solid(ellipse({0, -7}, 33, 28), skin, headband) +
                            f.face({0, -4}, 1.15, {.mouth = Mouth::None}) +
                            piece(ellipse({0, 9}, 7, 6), lighter(skin, 0.3)) + fill(ellipse({0, 9}, 3, 2.4), ink));
}

Svg shark(const Figure& f) {
    constexpr Colour skin{0x6f93b8};
    const Svg tail = turned({44, 8}, 9 * f.swing(), piece({"M40 6Q50 -14 66 -20Q58 6 64 28Q50 24 40 12Z"}, skin));
    // The red fill and the closing ink line use the same path and must be edited together. The
    // teeth go between them, so the line covers their upper and outer edges.
    const Svg jaws = fill({"M-46 14Q-26 22 -6 13Q-12 31 -28 29Q-41 27 -46 14Z"}, Colour{0x9c1f28}) +
                     fill({"M-46 14L-40 22L-37 17L-32 24L-28 18L-23 24L-19 17L-14 22L-11 15Q-26 20 -46 14Z"}, white) +
                     inked({"M-46 14Q-26 22 -6 13Q-12 31 -28 29Q-41 27 -46 14Z"}, 1.7);
    const Svg marks =
        fill({"M-60 8Q-10 16 54 10V40H-60Z"}, milk) + inked({"M6 -4q3 6 0 12M13 -3q3 5 0 10M20 -2q2 4 0 8"}, 1.6);
    // The back fin is added before the body and the side fin after it, which puts them on the far
    // and near side. The side fin's negated swing turns it against the tail.
    return tail + piece({"M-12 -19Q-2 -42 18 -44Q12 -28 20 -12Z"}, skin) + f.body(skin, marks, 20) + jaws +
           turned({8, 22}, -10 * f.swing(), piece({"M2 22Q18 20 26 40Q8 40 2 22Z"}, skin)) +
           f.face({-24, 1}, 1, {Eyes::Fierce, Mouth::None});
}

Svg germ(const Figure& f) {
    // Nine knobs stand 40 degrees apart, and the swing turns the whole ring as one. It goes down
    // before the body, which then covers the stalks' inner ends.
    const Svg knobs =
        around(9, limb({"M0 -20V-28"}, Colour{0xa8e04a}, 2) + piece(circle({0, -29}, 3.4), violet), 8 * f.swing());
    return knobs +
           f.body(Colour{0xa8e04a}, dots({{14, -14}, {-17, 13}, {12, 18}, {2, -19}}, 3.4, Colour{0x8a4fd0}, 0.7)) +
           f.face({0, 0}, 0.9, {Eyes::Fierce, Mouth::Teeth});
}

Svg squid(const Figure& f) {
    constexpr Colour skin{0xffe9e2};
    // The arms start at y 24, under a body whose lower edge sags to 31 in the middle, so their
    // tops stay hidden.
    const Svg arms = both(tentacle(f, {21, 24}, 29, skin, 6) + tentacle(f, {10.5, 24}, 28, skin, 6)) +
                     tentacle(f, {0, 24}, 30, skin, 6);
    const Svg freckles = dots({{-8, -22}, {6, -28}, {11, -14}, {-2, -12}, {-15, -8}, {-2, -36}}, 2, Colour{0xf08c8c});
    return at({2.5, 0}, arms + solid(polygon({{0, -61}, {38, -23}, {0, -8}, {-38, -23}}, 7), Colour{0xffb0b0}) +
                            solid({"M0 -50Q25 -26 26 24Q0 38 -26 24Q-25 -26 0 -50Z"}, skin, freckles) +
                            f.face({0, 10}, 1, {.mouth = Mouth::Pout}));
}

Svg hermitCrab(const Figure& f) {
    constexpr Colour shell{0xff7f50};
    const Svg label = band(-23, -3, blue) + fill({"M-12 -13Q-2 -23 7 -14L13 -19V-7L7 -12Q-2 -3 -12 -13Z"}, white) +
                      inked({"M-30 -27H30M-30 1H30"}, 1.4);
    const Svg claw =
        turned({20, 26}, -10 * f.swing(), piece({"M22 35C12 26 22 12 30 16L28 24L36 20C40 30 32 38 22 35Z"}, shell));
    // The tin comes first, since the crab sits in front of it, and the claws follow the crab's
    // body so that they cross over it.
    return solid(rectangle({-29, -34, 57, 48}, 6), steel, label) + both(limb({"M8 28L11 36"}, shell, 3)) +
           solid(ellipse({0, 18}, 23, 16), shell) + both(claw) + f.face({0, 15}, 0.8);
}

Svg aquarium(const Figure& f) {
    const Svg weed = stroke({"M-22 38q-6 -9 0 -17t0 -17M-14 38q5 -6 0 -13"}, pine, 4);
    const Svg gravel = fill(scalloped({0, 44}, 40, 9, 16), ivory) + dots({{-16, 41}, {4, 39}, {19, 42}}, 2.4, pink);
    const Svg water = fill({"M-34 -28q8 -5 17 0t17 0t17 0t17 0V50H-34Z"}, Colour{0x63c8f7}) + weed + gravel +
                      stroke({"M-26 -20V-4"}, white, 3, 0.7);
    // The face belongs to the goldfish group, so one offset moves both.
    const Svg goldfish = piece({"M12 0L27 -11Q23 0 27 11Z"}, red) + solid(ellipse({-2, 0}, 20, 17), orange) +
                         f.face({-3, -1}, 0.72, {.mouth = Mouth::Pout});
    // Fish and bubble take the swing with opposite signs: at a swing of 1 the fish sinks to 9 and
    // the bubble rises to -20.
    return solid(f.shape(7), Colour{0xeafaff}, water) + piece(rectangle({-35, -46, 70, 9}, 4), navy) +
           at({1, 6 + 3 * f.swing()}, goldfish) + bubble({12, -17 - 3 * f.swing()}, 3.5) +
           piece(rectangle({-18, -33, 12, 11}, 2), ice);
}

Svg carpStreamer(const Figure& f) {
    constexpr Colour cloth{0x3b7fe0};
    Svg scales;
    // Columns run from right to left so that each overlaps the one behind it, nearer the tail. Odd
    // columns sit half a row lower: column 3, row -2 is centred at (34, -30), with a gold disc of
    // radius 12 under a blue one of 9, leaving a rim of 3.
    for (int column = 3; column >= 0; --column) {
        for (int row = -2; row <= 2; ++row) {
            const Point centre{-8.0 + 14 * column, 20.0 * row + (column % 2) * 10};
            scales += fill(circle(centre, 12), column % 2 == 0 ? white : gold) +
                      fill(circle(centre, 9), lighter(cloth, 0.12 * column));
        }
    }
    const Svg head = patch({"M-70 -50H-14Q4 0 -14 50H-70Z"}, Colour{0xeaf4ff});
    const Shape carp{"M-57 -28Q-10 -58 44 -24L65 -33Q62 -12 50 0Q62 12 65 33L44 24Q-10 58 -57 28Z"};
    // The streamer hangs from its mouth end at x = -57. The tail tip, 122 units away, travels
    // about 5 units for a swing of 1.
    return turned({-57, 0}, 2.5 * f.swing(),
                  inked({"M-58 -24L-76 0L-58 24"}, 1.6) + solid(carp, cloth, scales + head) +
                      piece(rectangle({-62, -30, 9, 60}, 4.5), crimson) +
                      f.face({-29, -2}, 1, {.eyes = Eyes::Starry, .mouth = Mouth::Pout}));
}

} // namespace

// The rows follow their numbers, not the order of the functions above.
std::vector<Portrait> waterLife() {
    return {{15, jellyfish},       {26, seaSlug}, {38, octopus},    {42, shark},    {53, germ},
            {61, poisonJellyfish}, {64, squid},   {71, hermitCrab}, {90, aquarium}, {105, carpStreamer}};
}

} // namespace pebpeb::art
