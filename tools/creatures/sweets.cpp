// The creatures that are sweets and soft drinks.

#include "cast.h"

namespace pebpeb::art {
namespace {

using namespace palette;

// Draws twelve creatures, each a function that turns a Figure into one Svg by adding parts from
// back to front, so that a later part covers what lies under it. Coordinates centre on the origin
// with y growing downwards, and parts that should look joined overlap by a few units. The figure
// supplies the face and a swing value, which the moving parts multiply into an angle, an offset or
// a size. The table at the end pairs each function with a number and is their only way out of the
// unnamed namespace.
constexpr Colour chocolate{0x7a4226};

// The stalk goes down first because it starts at y -4, inside the fruit's radius of 6, and the
// fruit must hide that end.
Svg cherry(Point centre) {
    return at(centre, inked({"M0 -4Q1 -11 7 -13"}, 1.6) + piece(circle({}, 6), crimson) + gloss({-2, -2}, 2.2));
}

Svg sprinkles(const std::vector<Point>& places) {
    const std::vector colours{yellow, blue, white, green};
    Svg all;
    // Colour and tilt come from the index alone, so a sprinkle keeps both in every frame, and
    // reordering the places changes them. The sixth, with i = 5, takes colour 5 % 4 = 1, blue, and
    // a turn of 275 degrees.
    for (std::size_t i = 0; i < places.size(); ++i) {
        all += at(places[i], stroke({"M-2 0H2"}, colours[i % colours.size()], 2.2), 1, 55.0 * static_cast<double>(i));
    }
    return all;
}

Svg stackedMochi(const Figure& f) {
    const Svg fruit = leaf({2, -38}, 14, 60, pine) + solid(ellipse({0, -31}, 12, 10), orange);
    const Svg stand = piece(polygon({{-33, 34}, {33, 34}, {28, 45}, {-28, 45}}, 3), crimson) +
                      dots({{-16, 41}, {0, 41}, {16, 41}}, 1.8, gold);
    // The fruit rocks about (0, -22), just above its lowest point at -21, so it tips on the upper
    // cake instead of sliding off. The lower cake tops out at -3 and the upper one sags to 2.5,
    // which leaves no gap between them.
    return stand + solid(ellipse({0, 17}, 37, 20), milk) +
           solid({"M-28 -5C-28 -30 28 -30 28 -5C28 5 -28 5 -28 -5Z"}, milk, gloss({-14, -15}, 5)) +
           turned({0, -22}, 10 * f.swing(), fruit) + f.face({0, 16}, 1.05);
}

Svg marshmallow(const Figure& f) {
    // Both stripes run to x = ±28, past the sides, and rely on being markings of the body to be
    // trimmed there.
    const Svg stripes =
        stroke({"M-28 -9Q0 3 28 -9"}, Colour{0xffb8d4}, 7) + stroke({"M-28 23Q0 35 28 23"}, Colour{0xa8e4f4}, 7);
    return solid({"M-26 -17Q-29 3 -26 23C-22 36 22 36 26 23Q29 3 26 -17Z"}, Colour{0xfff0f4}, stripes) +
           solid(ellipse({0, -17}, 26, 10), white) + fill(heart({0, -17}, 5), pink) +
           f.face({0, 9}, 0.95, {.eyes = Eyes::Lashes});
}

Svg softServe(const Figure& f) {
    constexpr Colour vanilla{0xffef9e};
    const Svg waffle = stroke({"M-22 6L8 40M-8 6L14 30M8 6L20 20M22 6L-8 40M8 6L-14 30M-8 6L-20 20"}, bark, 1.3, 0.7);
    const Svg tip = solid({"M-17 -31Q-16 -42 -4 -45Q1 -48 0 -55Q18 -46 17 -31Z"}, vanilla);
    // The tip turns about (0, -30), behind the upper roll, whose top is at -36, so its moving base
    // stays out of sight. The lower roll comes later still and hides the cone's rim.
    return solid(polygon({{-27, 4}, {26, 4}, {0, 53}}, 5), Colour{0xe8ac5c}, waffle) +
           turned({0, -30}, 6 * f.swing(), tip) + solid(rectangle({-26, -36, 51, 22}, 11), vanilla) +
           solid(rectangle({-35, -22, 69, 32}, 16), vanilla, gloss({-24, -14}, 5)) +
           piece(star({20, -36}, 5, 10, 5, 1.5), gold) + sprinkles({{-14, -29}, {-2, -28}}) +
           f.face({0, -8}, 0.95, {.eyes = Eyes::Starry});
}

Svg iceLolly(const Figure& f) {
    const Shape bitten{"M-29 -22Q-29 -44 -6 -44H8Q6 -34 15 -34Q16 -24 27 -26V32Q27 41 18 41H-20Q-29 41 -29 32Z"};
    // The wavy layer reaches y 44 while the lolly ends at 41, so the outline and not the fill sets
    // its lower edge.
    const Svg layers = fill({"M-30 20q7 -6 14 0t15 0t15 0t15 0V44H-30Z"}, Colour{0xff9fc4}) +
                       stroke({"M-21 -14V-24Q-20 -34 -10 -36"}, white, 4, 0.8);
    return piece(rectangle({-7, 34, 12, 24}, 6), ivory) + solid(bitten, Colour{0x74d8f4}, layers) +
           sprinkles({{-18, 30}, {-5, 33}, {7, 28}, {18, 33}}) + f.face({-1, -4}, 1.05);
}

Svg daifuku(const Figure& f) {
    const Svg strawberry = solid({"M0 -46C12 -42 20 -26 16 -14H-16C-20 -26 -12 -42 0 -46Z"}, Colour{0xf5364a}) +
                           dots({{-6, -33}, {4, -37}, {8, -27}, {-1, -26}, {-10, -24}}, 1.1, cream);
    const Shape dough{"M-22 -25Q0 -8 22 -25C36 -18 42 0 42 12C42 32 24 37 0 37S-42 32 -42 12C-42 0 -36 -18 -22 -25Z"};
    // The dough must follow the strawberry: its dipped top edge, -16.5 at the middle, hides the
    // fruit's flat base at -14.
    return piece(ellipse({0, -21}, 24, 10), Colour{0x6a2c34}) + strawberry +
           solid(dough, Colour{0xffdde6}, dots({{-29, -6}, {-23, -12}, {28, -7}, {32, 1}}, 1.6, white)) +
           f.face({0, 9}, 1.3, {.eyes = Eyes::Sleepy, .mouth = Mouth::Cat});
}

Svg popBottle(const Figure& f) {
    const Shape bottle{"M-8 -34H8Q8 -27 14 -22Q17 -15 11 -10Q19 -6 19 2V38Q19 45 12 45H-12Q-19 45 -19 38V2Q-19 -6 -11 "
                       "-10Q-17 -15 -14 -22Q-8 -27 -8 -34Z"};
    const Svg drink = band(-3, 50, Colour{0x5fdcb4}) + dots({{-9, 36}, {3, 32}, {10, 38}, {-3, 40}}, 1.8, white, 0.8) +
                      stroke({"M-14 0V6"}, white, 2.5, 0.8);
    // Ball and gloss share the same swing term and must keep it, or the shine would slide off the
    // glass. At a swing of 1 the ball sits at -20 and its gloss at -22.
    return at({0.5, 0}, solid(bottle, Colour{0xcdf6f0}, drink) + piece(circle({0, -18 - 2 * f.swing()}, 6), blue) +
                            gloss({-2, -20 - 2 * f.swing()}, 2.2) + piece(rectangle({-10, -41, 20, 10}, 3), pink) +
                            f.face({0, 14}, 0.78));
}

Svg shavedIce(const Figure& f) {
    const Svg syrup = fill({"M-30 -40H30V-16Q22 -6 16 -16Q9 -4 2 -15Q-6 -6 -12 -16Q-20 -6 -30 -16Z"}, Colour{0xff5f86});
    const Svg bowl = solid({"M-30 0H30Q30 28 14 35L22 43H-22L-14 35Q-30 28 -30 0Z"}, Colour{0x3f74cc},
                           fill({"M0 8C6 0 23 2 22 16Q18 33 0 33T-22 16C-23 2 -6 0 0 8Z"}, milk));
    // The pivot is the handle's own lower end, so that end stays put in the ice while the rest
    // sways.
    const Svg spoon = turned({10, -14}, 8 * f.swing(), limb({"M10 -14L25 -36"}, yellow, 3));
    return at({-1.5, 0}, spoon + solid(scalloped({0, -5}, 27, 28, 16), white, syrup) + bowl +
                             f.face({0, 15}, 0.8, {.mouth = Mouth::None}) + piece({"M-4 21Q0 17 4 21L0 26Z"}, gold));
}

Svg oakLeafMochi(const Figure& f) {
    const Shape oakLeaf{"M-46 4Q-52 24 -38 26Q-42 44 -24 41Q-18 50 -4 43Q8 50 18 42Q36 46 36 30Q52 26 44 10Q48 -2 34 "
                        "2Q28 16 18 12Q10 24 0 17Q-10 24 -18 14Q-30 18 -32 6Q-42 -4 -46 4Z"};
    const Svg veins = stroke({"M-42 12Q-4 48 42 12M-22 26l-4 10M-20 27l4 -7M0 30l-3 9M0 30l2 -7M20 26l3 9M22 25l3 -7"},
                             Colour{0xd4dc8a}, 1.8);
    const Svg filling = fill({"M-24 -24Q0 -38 24 -24Q0 -29 -24 -24Z"}, Colour{0x7a2c3c}) + gloss({-28, -14}, 6);
    // The leaf is wider than the cake, so it is a solid of its own; as a marking it would be cut
    // off at the cake's edge.
    return solid({"M-43 14C-48 -20 -30 -43 0 -43S48 -20 43 14Q0 50 -43 14Z"}, milk, filling) +
           solid(oakLeaf, Colour{0x7c9c38}, veins) + f.face({0, -6}, 1.25, {.eyes = Eyes::Sleepy});
}

Svg doughnut(const Figure& f) {
    constexpr Colour dough{0xe9ae62};
    const Svg icing = patch(scalloped({0, -2}, 24, 23, 10, 0.8), Colour{0xff9cc0}) +
                      sprinkles({{-17, -13}, {14, -17}, {-6, -21}, {20, -9}, {-11, 17}, {12, 17}});
    // Mirroring comes after the turn, so the ears tilt in opposite directions. Turning the
    // finished pair would tip both the same way.
    const Svg ears = both(turned({18, -22}, 8 * f.swing(), piece({"M10 -26Q20 -38 29 -32Q30 -22 24 -15Z"}, dough)));
    // The ring of dough is stroked after the icing to keep the icing off the rim of the hole. The
    // hole stands in for the mouth, which the face therefore omits.
    return ears + solid(f.shape() + ellipse({0, 6}, 7, 6), dough, icing + stroke(ellipse({0, 6}, 8, 7), dough, 5)) +
           f.face({0, -6}, 1.05, {.mouth = Mouth::None});
}

Svg creamSoda(const Figure& f) {
    const Svg drink =
        fill(rectangle({-40, -36, 80, 86}), vertical(Colour{0x9cf07a}, Colour{0x2fbf62})) +
        stroke({"M-24 -28L-19 20"}, white, 3.4, 0.6) +
        at({0, -4 * f.swing()}, dots({{-9, 38}, {8, 30}, {13, 42}, {16, -18}, {-8, -16}}, 2.4, white, 0.75));
    return limb({"M14 -40L21 -64L34 -68"}, red, 3.4) + solid(f.shape(8), Colour{0xeafaff}, drink) +
           piece(scalloped({-4, -47}, 21, 15, 9, 0.8), cream) + cherry({-16, -58}) + f.face({-0.5, 4}, 1.05);
}

Svg jelly(const Figure& f) {
    const Svg flutes = both(stroke({"M22 -20L31 20"}, white, 3, 0.45)) + band(-30, -14, Colour{0xfff0f4});
    const Shape mould{
        "M-26 -21Q0 -30 26 -21Q34 -6 40 20Q30 27 20 22Q10 28 0 23Q-10 28 -20 22Q-30 27 -40 20Q-34 -6 -26 -21Z"};
    const Svg wobbling = solid(mould, vertical(Colour{0xd9a0ff}, Colour{0x9a56e8}), flutes) + leaf({1, -24}, 11, 40) +
                         leaf({0, -24}, 10, -45) + f.face({0, 1}, 1.05, {.mouth = Mouth::Cat});
    // A skew moves each point sideways in proportion to its y, so the top and bottom of the jelly
    // lean opposite ways about y = 0. The plate is left out of the transform and stays still.
    return piece(ellipse({0, 23}, 47, 6), white) +
           transformed("skewX(" + std::to_string(6 * f.swing()) + ")", wobbling);
}

Svg chocolateBar(const Figure& f) {
    Svg squares;
    for (const double x : {-68, -44, -20}) {
        for (const double y : {-37, -11, 15})
            squares += outlined(rectangle({x, y, 20, 22}, 3), vertical(lighter(chocolate, 0.25), chocolate), 1.2);
    }
    // The foil's teeth reach x = -28, over squares that end at -24, so the wrapper has to follow
    // the squares.
    const Svg wrapper = patch({"M-26 -44L-20 -30L-28 -18L-20 -4L-28 10L-20 24L-26 44H80V-44Z"}, Colour{0xe6edf4}) +
                        patch(rectangle({-14, -44, 94, 88}), crimson) + stroke({"M-12 -32H70M-12 32H70"}, gold, 3);
    return solid(f.shape(10), chocolate, squares + wrapper) + piece(heart({24, 1}, 30 + f.swing()), Colour{0xffd6e0}) +
           f.face({24, -1}, 1, {.eyes = Eyes::Lashes});
}

} // namespace

std::vector<Portrait> sweets() {
    return {{25, stackedMochi}, {33, marshmallow}, {39, softServe}, {44, iceLolly},
            {48, daifuku},      {50, popBottle},   {60, shavedIce}, {70, oakLeafMochi},
            {76, doughnut},     {79, creamSoda},   {93, jelly},     {102, chocolateBar}};
}

} // namespace pebpeb::art
