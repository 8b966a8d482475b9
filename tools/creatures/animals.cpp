// The creatures with fur, feathers or scales.

#include "cast.h"

namespace pebpeb::art {
namespace {

using namespace palette;

// Shared by the piglet's whole body and the wild boar's snout.
constexpr Colour pigPink{0xffb3c1};

Svg penguin(const Figure& f) {
    constexpr Colour coat{0x2f5aa8};
    const Svg flipper = turned({22, -2}, -5 * f.swing(), piece({"M20 -6Q34 4 33 22Q24 19 20 8Z"}, coat));
    const Svg front = fill({"M0 -21C6 -33 21 -27 19 -8Q27 22 15 37H-15Q-27 22 -19 -8C-21 -27 -6 -33 0 -21Z"}, milk);
    // The outline is a hexagon from y -54 to -35. The three white lines meeting at 0, -44 divide
    // it into a top and two sides, which makes it read as a cube.
    const Svg iceCube = piece(polygon({{0, -54}, {9, -49}, {9, -40}, {0, -35}, {-9, -40}, {-9, -49}}, 1.5), ice) +
                        stroke({"M-6 -47.5L0 -44L6 -47.5M0 -44V-38"}, white, 1.4);
    const Svg bowTie = both(piece({"M0 8L9 3V13Z"}, blue));
    // The flippers come before the body, which covers their roots. Everything but the body is
    // shifted right by 1, so the front, being passed into the body, needs a shift of its own. The
    // face has no mouth because the gold beak is drawn over it.
    return at({1, 0}, both(flipper)) + f.body(coat, at({1, 0}, front), 18) +
           at({1, 0}, iceCube + both(piece(ellipse({11, 40}, 8, 4), orange)) + bowTie +
                          f.face({0, -14}, 0.8, {.mouth = Mouth::None}) + piece({"M-5 -9Q0 -13 5 -9L0 -3Z"}, gold));
}

// Both turtles share this build and differ in colours and pattern. The pattern comes first among
// the shell's markings, so band and rim lie over its lower part, and the head goes over the
// finished shell.
Svg turtleIn(const Figure& f, Colour shell, Colour skin, const Svg& pattern) {
    const Svg foot = turned({22, 24}, 12 * f.swing(), piece(ellipse({28, 29}, 10, 8), skin));
    const Svg rim = patch({"M-42 8Q0 22 42 8V17Q0 31 -42 17Z"}, lighter(shell, 0.55));
    return both(foot) + f.body(shell, pattern + band(18, 40, ivory) + rim) + solid(ellipse({0, 17}, 22, 19), skin) +
           f.face({0, 15}, 0.85);
}

Svg turtle(const Figure& f) {
    constexpr Colour seam{0x1d4f2c};
    // The side seams start at the hexagon's right-hand corners, 9 -29, 16 -16 and 9 -3. Move one
    // and the other must follow, or the plates come apart.
    const Svg plates = stroke({"M-9 -29H9L16 -16L9 -3H-9L-16 -16Z"}, seam, 2) +
                       both(stroke({"M9 -29L14 -37M16 -16L33 -19M9 -3L20 12M26 -17L31 10"}, seam, 2)) +
                       stroke({"M0 -15C4 -15 3 -21 -1 -21C-8 -20 -7 -10 0 -9Q8 -9 9 -17"}, ivory, 2);
    return turtleIn(f, Colour{0x3f9a4c}, Colour{0xbfe27a}, plates);
}

Svg toffeeTurtle(const Figure& f) {
    // The arm starts at the origin, the point that is then moved to 0, -12. Shifting the path
    // itself instead would move the arm's root off the hub.
    const Svg swirl = at({0, -12}, around(6, fill({"M0 0Q4 -20 26 -34L42 -14Q14 -16 0 0Z"}, Colour{0xc8641a}, 0.8)));
    return turtleIn(f, Colour{0xffb52e}, Colour{0xffe7a0}, swirl) + sparkle({24, -27}, 7 + f.swing());
}

Svg pigEars(Colour colour) {
    // Three creatures use these ears; only the outer colour varies, while the inner pink is fixed.
    return both(piece({"M9 -26Q20 -40 30 -33Q32 -22 25 -13Z"}, colour) +
                fill({"M17 -27Q22 -34 27 -31Q28 -25 25 -21Z"}, Colour{0xf06f8c}));
}

Svg piglet(const Figure& f) {
    const Svg tail = limb({"M27 12C40 14 40 2 35 4C31 6 34 10 38 9"}, pigPink, 1.6);
    // Tail, ears and feet go behind the body. The snout comes last, over a face without a mouth;
    // the boar and the piggy bank follow the same order.
    return tail + pigEars(pigPink) + both(piece(rectangle({9, 22, 10, 11}, 4), pigPink)) + f.body(pigPink) +
           f.face({0, -4}, 1.1, {.mouth = Mouth::None}) + snout({0, 8}, 10, Colour{0xff8aa4});
}

Svg wildBoar(const Figure& f) {
    constexpr Colour hide{0xa36a3c};
    const Svg stripes =
        stroke({"M0 -36V-16"}, ivory, 5) + both(stroke({"M10 -35Q16 -27 15 -17M22 -28Q29 -18 29 -6"}, ivory, 4.5));
    // The ears grow about the figure's origin, so they move outwards as well: the corner at 30,
    // -33 lands near 34.5, -38. The tusks come after the face but before the snout, which may
    // cover their inner ends.
    return at({}, pigEars(darker(hide, 0.2)), 1.15) + both(piece(rectangle({11, 26, 11, 12}, 4), darker(hide, 0.5))) +
           f.body(hide, stripes + fill(ellipse({0, 22}, 26, 18), Colour{0xe2b580})) +
           f.face({0, -1}, 1.2, {.mouth = Mouth::None}) + both(horn({13, 21}, 12, 35, milk)) +
           snout({0, 14}, 11, pigPink);
}

Svg piggyBank(const Figure& f) {
    const Svg coin = piece(circle({}, 11), yellow) + stroke(circle({}, 7.5), Colour{0xd99a1c}, 1.2) +
                     patch(rectangle({-2.5, -2.5, 5, 5}), bark);
    const Svg bib = patch({"M-40 18Q0 36 40 18V50H-40Z"}, crimson) + dots({{-18, 31}, {0, 34}, {18, 31}}, 2.2, white);
    // A swing of 1 lifts the coin's centre from -40 to -44. At rest its lower edge is at -29,
    // below the slot at -32, and the body drawn afterwards hides what overlaps, so the coin seems
    // to stick in the slot.
    return at({0, -40 - 4 * f.swing()}, coin) + at({}, pigEars(gold), 1.32) +
           both(piece(rectangle({14, 30, 13, 14}, 4), gold)) + f.body(gold, bib) + inked({"M-9 -32H9"}, 4) +
           f.face({0, -7}, 1.35, {.mouth = Mouth::None}) + snout({0, 9}, 13, Colour{0xffdf8a});
}

Svg lion(const Figure& f) {
    constexpr Colour fur{0xffcb66};
    const Svg muzzle = fill(ellipse({0, 10}, 11, 9), cream);
    // The mane has 12 lobes, 30 degrees apart, and the lines get an angle of 15, half that step.
    // The ears lie over the mane but under the head.
    return solid(scalloped({}, 33, 33, 12), Colour{0xe0482e},
                 around(12, stroke({"M0 -26V-32"}, Colour{0x9c2418}, 1.6), 15)) +
           both(piece(circle({17, -18}, 7), fur) + dots({{17.5, -18.5}}, 3, bark)) +
           solid(ellipse({0, 2}, 25, 23), fur, muzzle) + f.face({0, 0}, 1, {.mouth = Mouth::Cat}) +
           fill({"M-3.5 3H3.5L0 7.5Z"}, ink) +
           piece({"M-9 -20Q0 -29 9 -20Q3 -18 0 -11Q-3 -18 -9 -20Z"}, Colour{0xe0482e});
}

Svg dinosaur(const Figure& f) {
    constexpr Colour hide{0x4cc2a0};
    Svg plates;
    // The plates stand 30 degrees apart, from -28 to 62, and so lean towards the tail on the
    // right. They are drawn before the body, which hides their bases.
    for (const double degrees : {-28, 2, 32, 62})
        plates += turned({}, degrees, piece(polygon({{-9, -26}, {0, -42}, {9, -26}}, 3), orange));
    const Svg marks =
        fill(ellipse({-4, 27}, 19, 13), cream) + dots({{15, -17}, {22, -8}, {6, -22}}, 3, Colour{0x278a70});
    return plates + piece({"M18 22Q36 28 40 10Q34 14 26 6Z"}, hide) +
           at({-2, 0}, both(piece(ellipse({13, 29}, 8, 5), hide))) + f.body(hide, marks) +
           f.face({-4, -3}, 1, {.mouth = Mouth::Fangs});
}

Svg snowRabbit(const Figure& f) {
    // The two angles change in opposite directions, so a swing of 1 gives -26 and 28 and the ears
    // spread. Unlike the pigs' ears, these go over the body, with the red berries on top.
    const Svg ears = leaf({-10, -15}, 34, -20 - 6 * f.swing(), pine) + leaf({6, -15}, 34, 22 + 6 * f.swing(), pine);
    const Svg drift = fill({"M-40 28Q-20 22 -4 29T36 27V40H-40Z"}, Colour{0xc9e6ff});
    return piece(scalloped({35, 23}, 7, 7, 6), white) + f.body(Colour{0xf6fcff}, drift, 18) + ears +
           piece(circle({-5, -15}, 3.6), crimson) + piece(circle({1, -14}, 3.6), crimson) +
           f.face({-3, 8}, 1.15, {.eyes = Eyes::Lashes, .mouth = Mouth::Cat});
}

Svg tiger(const Figure& f) {
    constexpr Colour fur{0xffa62b};
    // The side stripes are written for the right only and passed to both. The forehead mark is
    // lopsided, so it is added outside that call.
    const Svg stripes =
        both(fill({"M32 -12L19 -7L32 -4ZM32 0L22 3L32 8Z"}, ink)) + fill({"M1 -31H8L3 -22H8L-3 -9L0 -19H-5Z"}, ink);
    return both(piece(circle({20, -23}, 9), fur) + dots({{21, -24}}, 4.5, ink)) +
           f.body(fur, fill(ellipse({0, 22}, 24, 17), milk) + stripes) + f.face({0, 2}, 1, {.mouth = Mouth::Fangs}) +
           fill({"M-3 5H3L0 9Z"}, crimson) + lightning({29, 21}, 22, 12 + 10 * f.swing());
}

Svg sheep(const Figure& f) {
    constexpr Colour skin{0xffd9b8};
    const Svg curls = stroke({"M30 2a4 4 0 1 1 5 5M-36 6a4 4 0 1 1 5 5M24 22a4 4 0 1 0 6 -3M-30 23a4 4 0 1 0 6 -3"},
                             Colour{0xd8c6b0}, 1.8);
    const Svg hornCurl = piece(circle({22, -4}, 9), gold) + inked({"M22 -4a2 2 0 1 1 2 2a4.5 4.5 0 1 1 2 -7"}, 1.4);
    // From back to front: legs, fleece, horns, face, and a tuft at y -9 that hides the face's
    // upper edge at -8. Gathering them in one drawing lets a single shift move the steam along
    // with the sheep.
    const Svg all = both(piece(rectangle({18, 26, 10, 15}, 4), coal)) +
                    solid(scalloped({0, 7}, 47, 27, 15), milk, curls) + both(hornCurl) +
                    solid(ellipse({0, 10}, 21, 18), skin) + piece(scalloped({0, -9}, 14, 6, 7), milk) +
                    f.face({0, 9}, 0.85, {.eyes = Eyes::Sleepy, .mouth = Mouth::Cat});
    return at({-1, 0}, all + steam({2, -22}, 13, 20 * f.swing()));
}

Svg yak(const Figure& f) {
    constexpr Colour wool{0x6e4630};
    const Svg horns = both(piece({"M20 -24Q38 -22 39 -44Q52 -18 28 -10Z"}, ivory));
    // A half circle of radius 35 forms the back, and the zigzag below it the shaggy hem. It takes
    // the place of the common body shape.
    const Shape coat{
        "M-35 0A35 35 0 0 1 35 0L37 20L30 17L29 32L21 27L16 38L8 32L0 39L-8 32L-16 38L-21 27L-29 32L-30 17L-37 20Z"};
    const Svg fringe =
        piece({"M-24 -12Q-22 -36 0 -38Q22 -36 24 -12L16 -17L12 -8L5 -16L0 -7L-5 -16L-12 -8L-16 -17Z"}, milk);
    // The fringe comes after the face so that it hangs over the brow. The ring spans y 19 to 29
    // and is drawn before the snout, which covers its top.
    return horns + solid(coat, wool) + f.face({0, 0}, 1.15, {.mouth = Mouth::None, .onDark = true}) +
           turned({0, -30}, 4 * f.swing(), fringe) + limb(circle({0, 24}, 5), gold, 1.6) +
           snout({0, 15}, 11, Colour{0xe8b99a});
}

Svg panda(const Figure& f) {
    const Svg patches = both(turned({15, -3}, -25, fill(ellipse({15, -3}, 10.5, 13), coal))) +
                        fill({"M-42 16Q0 40 42 16V45H-42Z"}, coal);
    const Svg bamboo = limb({"M22 36L42 4"}, foliage, 4) + inked({"M29 21l4 2.5M35 11l4 2.5"}, 1.4) +
                       leaf({42, 4}, 17, -5) + leaf({41, 6}, 14, 60);
    // The paw comes last and is centred on 27, 28, a point exactly on the bamboo stem, so it seems
    // to grip it. The face is drawn for a dark ground because the eyes fall on the black patches.
    return both(piece(circle({27, -30}, 12), coal)) + f.body(milk, patches) +
           f.face({0, -3}, 1.3, {.mouth = Mouth::None, .onDark = true}) + fill(ellipse({0, 8}, 4.5, 3), ink) +
           inked({"M-7 13Q-3.5 18 0 12Q3.5 18 7 13"}) + bamboo + piece(circle({27, 28}, 7), coal);
}

} // namespace

// The drawing functions are local to this file, so this list is their only way out: a new creature
// needs an entry here as well.
std::vector<Portrait> animals() {
    return {{14, penguin},      {20, turtle},     {32, piglet}, {37, lion},     {55, dinosaur},
            {66, toffeeTurtle}, {68, snowRabbit}, {74, tiger},  {84, wildBoar}, {87, sheep},
            {88, yak},          {89, piggyBank},  {91, panda}};
}

} // namespace pebpeb::art
