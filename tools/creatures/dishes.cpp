// The savoury creatures.

#include "cast.h"

namespace pebpeb::art {
namespace {

using namespace palette;

constexpr Colour rice{0xfff6dd};
constexpr Colour tuna{0xf04a54};
constexpr Colour roasted{0xc06a30};

// Scatters one short dash of rice for each place. An empty list gives an empty drawing.
Svg grains(const std::vector<Point>& places) {
    Svg all;
    // The last argument comes from x alone, so a grain lies the same way in every frame without a
    // random source: x = -28 gives -196 and x = 27 gives 189.
    for (const Point place : places) all += at(place, stroke({"M-1.5 0H1.5"}, Colour{0xd8c9ac}, 2), 1, place.x * 7);
    return all;
}

// The ball comes from fixed numbers and not from f.shape, so a change to the collision outline
// does not reshape it. Only the plums and the face differ between frames.
Svg bigRiceBall(const Figure& f) {
    const Svg wrap = fill(rectangle({-24, 20, 48, 40}, 4), nori) + both(fill(ellipse({56, 4}, 14, 30), nori));
    // The plums ride between y = -36 at swing -1 and y = -40 at swing 1.
    const Svg plums = at({0, -38 - 2 * f.swing()}, both(piece(scalloped({8, 0}, 7, 7, 6, 0.7), crimson)) +
                                                       dots({{-10, -2}, {6, -2}}, 1.8, white, 0.8));
    return solid(scalloped({}, 49, 49, 26, 0.8), rice,
                 wrap + grains({{-28, -24}, {27, -26}, {-33, 22}, {34, 24}, {16, -20}, {-14, -22}})) +
           plums + f.face({0, -4}, 1.6, {.mouth = Mouth::Cat});
}

Svg nigiri(const Figure& f) {
    const Svg marbling =
        stroke({"M-34 -30q10 10 8 30M-16 -34q10 10 8 28M2 -34q10 10 8 28M20 -32q10 10 8 28M36 -26q7 8 6 22"},
               Colour{0xffc4bc}, 2.4);
    const Svg slice =
        both(horn({24, -28}, 13, 24)) +
        solid({"M-51 3C-54 -26 -26 -33 0 -33S54 -26 51 3Q44 6 36 -2Q0 -12 -36 -2Q-44 6 -51 3Z"}, tuna, marbling);
    // The slice is added after the rice and covers its upper edge. It alone moves with the swing,
    // by 2 units up or down, while the rice keeps still.
    return at({1, 0},
              solid(rectangle({-46, -14, 92, 50}, 19), rice, grains({{-34, 16}, {35, 14}, {-26, 28}, {27, 28}})) +
                  at({0, -2 * f.swing()}, slice) + f.face({0, 11}, 1.15));
}

// The leaves come first so that the wrap lies over them, and the face and steam come last. The
// body follows the collision outline through f.shape, with its corners rounded a little more than
// the default of 14.
Svg meatWrap(const Figure& f) {
    const Svg meat = patch({"M-70 -14Q0 -34 70 -22V70H-70Z"}, roasted) +
                     stroke({"M-44 -2Q0 -20 46 -10M-60 34Q0 52 62 30M-48 47Q0 60 50 44"}, Colour{0xf6cf9c}, 3.4) +
                     stroke({"M-36 16l3 -2M38 12l3 2M-8 38l3 1M20 36l3 -2"}, cream, 2.4);
    return leaf({-28, 50}, 36, -72) + leaf({30, 50}, 36, 72) +
           solid(f.shape(16), rice, grains({{-6, -38}, {8, -34}, {1, -47}}) + meat + gloss({-26, 0}, 7, 0.5)) +
           f.face({1, 11}, 1.5, {.mouth = Mouth::Cat}) + steam({32, -32}, 20, 12 * f.swing()) +
           steam({-30, -32}, 17, 12 * f.swing());
}

Svg roast(const Figure& f) {
    const Svg bone = both(piece({"M26 4H40C42 -6 54 -2 48 8C54 18 42 22 40 12H26Z"}, milk));
    const Svg grill = stroke({"M-24 -8l8 -9M-6 -11l7 -8M12 -9l7 -8M-18 33l6 -6M12 33l6 -6"}, Colour{0x6e2e14}, 3);
    // Both flames add the same 8 * swing, so they sway together: the first runs from -22 to -6,
    // the second from -2 to 14. They precede the body and so burn behind it.
    return at({-1.5, 0}, flame({-12, -16}, 20, -14 + 8 * f.swing()) + flame({8, -16}, 28, 6 + 8 * f.swing()) + bone) +
           f.body(Colour{0xd9793a}, grill, 18) + f.face({-1.5, 7}, 1.15, {.mouth = Mouth::Fangs});
}

// One pleat in the middle and two on each side, in a darker tone of whatever dough is passed in,
// so that the bun and the dumpling can share them.
Svg pleats(Colour dough) {
    return stroke({"M0 -30V-17"}, darker(dough, 0.3), 1.5) +
           both(stroke({"M3 -30Q10 -25 11 -16M5 -31Q18 -26 22 -15"}, darker(dough, 0.3), 1.5));
}

Svg meatBun(const Figure& f) {
    const Shape bun{"M-12 -42Q-8 -50 0 -45Q8 -50 12 -42C26 -34 55 -16 55 22C55 52 40 62 0 62S-55 52 -55 22C-55 -16 -26 "
                    "-34 -12 -42Z"};
    // The pleats are scaled by 1.6 and then lowered by 8, which takes their top from y = -30 to
    // -40, near the bun's tip. The steam's last value runs from 0 to 20 and so never turns
    // negative, unlike the one in meatWrap.
    return at({1.5, 0}, piece(polygon({{-46, 52}, {46, 52}, {52, 65}, {-52, 65}}, 3), wood) +
                            solid(bun, rice, at({0, 8}, pleats(rice), 1.6) + gloss({-33, -2}, 9)) +
                            dots({{0, -6}}, 4, crimson) +
                            f.face({0, 22}, 1.7, {.eyes = Eyes::Sleepy, .mouth = Mouth::Cat}) +
                            both(steam({34, -36}, 24, 10 + 10 * f.swing())));
}

Svg tunaTin(const Figure& f) {
    // The pivot lies near the left end of the ring, which spans x = -1 to 15, so the ring moves as
    // if on a hinge.
    const Svg pull = turned({0, -24}, -12 * f.swing(), limb(ellipse({7, -25}, 8, 4), white, 1.6));
    const Svg label = patch({"M-40 -10Q0 6 40 -10V18Q0 36 -40 18Z"}, Colour{0xffd75e}) +
                      stroke({"M-40 -6Q0 10 40 -6M-40 15Q0 33 40 15"}, tuna, 3);
    return solid({"M-34 -20V20C-34 40 34 40 34 20V-20Z"}, steel, label) +
           solid(ellipse({0, -21}, 34, 13), lighter(steel, 0.4)) +
           stroke(ellipse({0, -21}, 27, 8.5), darker(steel, 0.3), 1.4) + pull +
           f.face({0, 10}, 0.95, {.mouth = Mouth::Pout});
}

Svg soupDumpling(const Figure& f) {
    constexpr Colour dough{0xffefd2};
    const Svg basket = solid({"M-31 12Q0 20 31 12V22Q0 42 -31 22Z"}, Colour{0xe0ac58},
                             stroke({"M-31 18Q0 30 31 18M-14 15V32M14 15V32"}, bark, 1.5));
    // The basket follows the dumpling so that it hides the rounded bottom. The face stays above
    // the rim at y = 12: even the laughing mouth ends at -2 + 14.5 * 0.95, about 11.8.
    return both(steam({24, -21}, 15, 12 + 12 * f.swing())) +
           solid({"M-6 -31Q0 -36 6 -31C12 -24 30 -20 30 4Q30 24 0 24T-30 4C-30 -20 -12 -24 -6 -31Z"}, dough,
                 pleats(dough)) +
           basket + f.face({0, -2}, 0.95);
}

Svg burger(const Figure& f) {
    constexpr Colour bun{0xf0a94e};
    const Svg sesame = stroke({"M-24 -32l3 -2M-6 -41l4 0M14 -37l3 2M30 -26l2 3M2 -31l3 1"}, cream, 3);
    // Stacked from the bottom up, each layer overlapping the one before, so the order of the terms
    // is the order in the burger.
    const Svg fillings = solid(rectangle({-52, 46, 104, 20}, 10), Colour{0x7a3f22}) +
                         piece({"M-50 42H50L48 49L30 50L18 62L4 50H-26L-36 58L-48 49Z"}, yellow) +
                         piece(rectangle({-48, 33, 96, 11}, 5), red) +
                         solid(rectangle({-52, 16, 104, 19}, 9), Colour{0x7a3f22}) +
                         piece(scalloped({0, 12}, 52, 8, 20), foliage);
    const Svg top =
        limb({"M0 -48V-76"}, ivory, 1.6) + piece({"M1 -78L24 -70L1 -62Z"}, red) +
        solid({"M-51 2C-56 -69 56 -69 51 2Q50 10 40 10H-40Q-50 10 -51 2Z"}, bun, sesame + gloss({-33, -24}, 7, 0.6)) +
        f.face({0, -15}, 1.4);
    // The face is part of the top, so it rises with the upper bun and the flag while the fillings
    // stay where they are.
    return solid({"M-50 64H50Q52 87 30 87H-30Q-52 87 -50 64Z"}, bun) + fillings + at({0, -2 * f.swing()}, top);
}

Svg oden(const Figure& f) {
    const Svg konjac = piece(polygon({{-27, -30}, {-6, -10}, {-35, 2}}, 4), grey) +
                       dots({{-27, -20}, {-23, -14}, {-29, -10}}, 1, coal);
    const Svg egg = piece(ellipse({24, -11}, 11, 14), milk) + dots({{26, -10}}, 5.5, gold);
    const Svg radish =
        solid(circle({0, -11}, 23), Colour{0xf6d592}, stroke(circle({0, -11}, 19.5), Colour{0xdcab58}, 1.4));
    const Svg pot = solid({"M-35 6H35C35 44 -35 44 -35 6Z"}, Colour{0x8a4a3a},
                          stroke({"M-30 19q5 -5 10 0t10 0t10 0t10 0t10 0t10 0"}, ivory, 2)) +
                    piece(rectangle({-39, 3, 78, 8}, 4), ivory);
    // The pot comes after the foods to hide the radish's lower edge, which reaches y = 12 while
    // the rim starts at 3. The face sits on the radish, and its laughing mouth ends at -13 + 14.5
    // * 0.88, about -0.2, clear of the rim.
    return steam({24, -29}, 14, 14 * f.swing()) + konjac + egg + radish + pot +
           f.face({0, -13}, 0.88, {.eyes = Eyes::Sleepy});
}

Svg sushiBoat(const Figure& f) {
    const auto portion = [](Point place, Colour topping) {
        return at(place, piece(rectangle({-14, -8, 28, 18}, 7), rice) +
                             piece({"M-17 -2C-18 -19 18 -19 17 -2Q0 -8 -17 -2Z"}, topping) +
                             stroke({"M-7 -12l3 4M3 -13l3 5"}, white, 1.4, 0.7));
    };
    const Svg cargo = leaf({-44, -4}, 26, -38, pine) + leaf({44, -4}, 26, 38, pine) + portion({-33, -13}, orange) +
                      portion({33, -13}, yellow) + portion({0, -16}, tuna);
    const Svg planks = band(-12, 1, crimson) + both(stroke({"M30 12H60M28 24H52"}, bark, 1.5));
    // Cargo, hull and face rock as one about a point low in the hull. The hull follows the cargo
    // to hide the underside of the rice.
    return at({-1, 0},
              turned({0, 20}, 3 * f.swing(),
                     cargo + solid({"M-68 -9Q0 0 68 -9Q60 24 44 35H-44Q-60 24 -68 -9Z"}, Colour{0xe9b670}, planks) +
                         f.face({0, 14}, 1.1)));
}

Svg octopusBall(const Figure& f) {
    const Svg sauce = patch({"M-44 -44H44V-12Q36 -2 29 -11Q21 -4 14 -13Q4 -7 -4 -14Q-14 -4 -22 -12Q-32 0 -44 -12Z"},
                            Colour{0x7a3a1a}) +
                      stroke({"M-26 -20L-16 -33L-10 -20L0 -35L6 -20L16 -33L24 -19"}, cream, 2.6) +
                      dots({{-20, -17}, {-4, -22}, {13, -20}, {29, -19}, {7, -33}}, 1.6, foliage);
    const Svg arm =
        turned({34, 18}, 10 * f.swing(),
               limb({"M32 20Q50 24 48 8Q46 3 43 7"}, Colour{0xf2606a}, 6) + dots({{43, 20}, {48, 14}}, 1.5, cream));
    return arm + limb({"M14 -34L28 -52"}, ivory, 2.4) + f.body(Colour{0xf3bd68}, sauce) +
           f.face({0, 8}, 1.35, {.mouth = Mouth::Pout});
}

} // namespace

// The portraits above are local to this file, so this list is the only way to reach them. A new
// dish needs an entry here.
std::vector<Portrait> dishes() {
    return {{17, bigRiceBall},  {19, nigiri}, {47, meatWrap}, {57, roast},     {63, meatBun},     {65, tunaTin},
            {69, soupDumpling}, {81, burger}, {83, oden},     {92, sushiBoat}, {107, octopusBall}};
}

} // namespace pebpeb::art
