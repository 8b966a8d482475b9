// The ten kinds that fill the beaker, and the fireworks among them. The player tells them apart in a split second,
// so each has a silhouette and a pattern of light and dark of its own, as well as a colour.

#include "cast.h"

namespace pebpeb::art {
namespace {

using namespace palette;

Svg whitePeb(const Figure& f) {
    // The turning point lies beside the curl's root at 0, -28, so the tip sways while the root
    // stays put behind the body.
    const Svg curl = turned({0, -29}, 12 * f.swing(), limb({"M0 -28C-4 -37 4 -41 7 -36"}, milk, 2.4));
    return curl + f.body(milk) + f.face({0, 2}, 1.1);
}

Svg redPeb(const Figure& f) {
    return both(horn({16, -22}, 19, 26)) + f.body(Colour{0xe93a36}) + f.face({0, 2}, 1.1, {.mouth = Mouth::Fangs});
}

Svg starPeb(const Figure& f) {
    const Svg inner = fill(star({}, 5, 28, 17, 5), Colour{0xffec85}, 0.8);
    const Svg points = solid(star({}, 5, 40, 23, 7), yellow, inner + gloss({-6, -18}, 5.5));
    // Frame 1 has no sparkle. Elsewhere the swing carries it across: 1 puts it at x 26 and -1 at x
    // -22. It is added outside the tilted group, so it does not lean with the star.
    const Svg glitter = f.frame() == 1 ? "" : sparkle({2 + 24 * f.swing(), -24}, 7);
    return at({2, 4}, points + f.face({0, -1}, 0.92, {.eyes = Eyes::Starry}), 1, 4 * f.swing()) + glitter;
}

Svg fishPeb(const Figure& f) {
    constexpr Colour fins{0x1f5fc4};
    // The tail turns by 12 times the swing and the side fin by -20 times, so they beat against
    // each other. The tail's turning point is near its root, which the body covers.
    const Svg tail = turned({26, 1}, 12 * f.swing(), piece({"M24 1Q33 -15 45 -16Q39 1 45 18Q33 17 24 1Z"}, fins));
    const Svg belly = fill({"M-40 10Q-5 24 34 6V30H-40Z"}, Colour{0xcdeeff});
    const Svg scales = stroke({"M13 -12q6 4 0 9q6 4 0 9M21 -7q5 4 0 8"}, fins, 1.8, 0.7);
    return tail + piece({"M-13 -21Q-4 -36 14 -32Q11 -25 16 -15Z"}, fins) + f.body(Colour{0x3f9bf2}, belly + scales) +
           turned({8, 15}, -20 * f.swing(), piece({"M6 15Q18 14 19 25Q8 27 6 15Z"}, fins)) +
           f.face({-10, -1}, 0.95, {.mouth = Mouth::Pout});
}

Svg icePeb(const Figure& f) {
    // The three fills cover the left, right and lower left faces. The upper right face and the
    // middle are left in the body's own colour, and the white lines come last to hide the joins.
    const Svg facets =
        fill({"M0 -35L-35 -17V21L-25 15V-11L0 -24Z"}, Colour{0xeaffff}) +
        fill({"M36 -17V21L0 39V28L26 15V-11Z"}, Colour{0x4fc9d4}) +
        fill({"M-35 21L0 39V28L-25 15Z"}, Colour{0x7adfe2}) +
        stroke({"M0 -24L26 -11V15L0 28L-25 15V-11ZM0 -24V-35M26 -11L36 -17M26 15L36 21M0 28V39M-25 15L-35 21"}, white,
               1.5);
    return solid(f.shape(4), Colour{0xa4f0ec}, facets) + sparkle({-19, -17}, 6) + f.face({0.5, 0}, 1.05);
}

Svg mossPeb(const Figure& f) {
    const Svg moss =
        piece({"M-31 -7Q-34 -15 -24 -16Q-21 -23 -12 -20Q-4 -25 3 -20Q12 -24 18 -18Q33 -18 31 -7Q25 -3 20 -8"
               "Q13 -4 7 -9Q0 -5 -7 -9Q-13 -4 -20 -8Q-26 -3 -31 -7Z"},
              Colour{0x3f7f2c});
    // The speckles belong to the body, while the moss is a separate piece laid over it. The light
    // dots must follow the moss or they would vanish beneath it.
    return f.body(Colour{0xa3a09c}, dots({{-26, 4}, {25, 7}, {27, 1}, {-22, 10}}, 1.3, coal, 0.5), 9) + moss +
           dots({{-20, -13}, {-8, -16}, {3, -14}, {14, -16}, {23, -12}}, 1.5, Colour{0xa8dc5c}) +
           f.face({0, 2}, 0.9, {.eyes = Eyes::Sleepy});
}

Svg riceBall(const Figure& f) {
    const Svg wrap = fill({"M-45 8Q-20 22 1 24Q22 22 47 8V45H-45Z"}, nori) +
                     stroke({"M-28 24L-23 32M-15 29L-12 34M18 29L15 34M30 24L25 32"}, Colour{0x4d7360}, 1.6);
    const Svg grains = stroke({"M-12 -17l2 -3M14 -15l-2 -3M-26 7l2 -2M28 7l-2 -2"}, Colour{0xd8c9ac}, 2);
    // The highlight is placed for the red topping, not the rice, so it has to come right after it.
    return f.body(Colour{0xfff6dd}, wrap + grains) + piece(scalloped({1, -26}, 5.5, 5.5, 6, 0.7), crimson) +
           gloss({-1, -28}, 2) + f.face({1, 1}, 1, {.mouth = Mouth::Cat});
}

Svg greenPeb(const Figure& f) {
    const Svg stripes = stroke({"M-18 14Q0 21 18 14M-18 25Q0 32 18 25"}, Colour{0x23893c}, 4);
    // Both leaves grow from 0, -38 and open together: a swing of 1 turns them from -52 and 42 to
    // -60 and 50.
    return leaf({0, -38}, 18, -52 - 8 * f.swing()) + leaf({0, -38}, 20, 42 + 8 * f.swing()) +
           f.body(Colour{0x52c94f}, stripes) + f.face({-0.5, -10}, 0.78);
}

Svg amoeba(const Figure& f) {
    const Shape blob{
        "M-9 -21C-8 -32 9 -32 10 -22C11 -17 15 -19 19 -20C30 -20 32 -7 24 -3C20 0 24 4 26 7C33 18 20 27 13 21"
        "C9 18 7 22 5 25C-1 33 -14 28 -13 20C-13 16 -18 17 -21 16C-32 13 -30 1 -24 -2C-20 -5 -25 -9 -25 -13C-25 -25 "
        "-12 -16 -9 -21Z"};
    const Svg cells = dots({{1, -21}, {21, -12}, {19, 15}, {-4, 21}}, 3.2, Colour{0xf0dcff}) + gloss({-15, -12}, 4);
    // Only the blob and its cells turn; the face is added afterwards and stays level.
    return turned({}, 9 * f.swing(), solid(blob, Colour{0xb06ef0}, cells)) +
           f.face({0, -1}, 0.85, {.mouth = Mouth::Cat});
}

Svg ammonite(const Figure& f) {
    constexpr Colour groove{0x4e2a12};
    // Each rib is drawn outwards from the origin, which then moves to 3, -8, close to where the
    // whorl begins. Ribs and whorl must keep that common centre.
    const Svg ribs = at({3, -8}, around(13, stroke({"M0 -17Q5 -27 1 -42"}, groove, 2.2, 0.8)));
    const Svg whorl =
        stroke({"M3 -10C7 -9 6 -15 1 -15C-6 -14 -6 -4 3 -3C14 -3 16 -20 3 -22C-12 -24 -17 -10 -12 0"}, groove, 2.6);
    // The opening comes after ribs and whorl, so it wipes out their lower part and leaves a plain
    // ground for the face.
    const Svg opening = patch(ellipse({0, 17}, 25, 18), Colour{0xf8d9a4});
    return f.body(Colour{0xb4733a}, ribs + whorl + opening) + f.face({0, 11}, 0.88);
}

Svg fireworks(const Figure& f) {
    // Eight rays stand 45 degrees apart; the offset of 22.5 sets them half-way between the dots.
    const Svg rays = around(8, stroke({"M0 -22V-27"}, yellow, 2.6), 22.5) + around(8, dots({{0, -25}}, 2, pink));
    const Svg fuse =
        limb({"M12 -29Q16 -37 24 -33"}, ivory, 2.2) + at({13, -27}, piece(rectangle({-6, -4, 12, 8}, 2), gold), 1, 26);
    const Svg spark = outlined(star({}, 7, 10, 4.5), orange, 1.2) + fill(star({}, 7, 6, 3), cream);
    // The spark is drawn around its own centre, so it pulses and turns on the spot: a swing of 1
    // gives a scale of 1.12 and 25 degrees.
    return fuse + f.body(navy, rays) + at({28, -30}, spark, 1 + 0.12 * f.swing(), 25 * f.swing()) +
           f.face({0, -1}, 0.95, {.onDark = true});
}

} // namespace

Svg burst(const Figure& figure) {
    // Frame 4 is the wide stage; any other frame gives the small one.
    const bool isWide = figure.frame() == 4;
    const Svg ray =
        fill({"M0 -12L3 -31Q0 -36 -3 -31Z"}, isWide ? pink : yellow) + dots({{0, -38}}, 2.2, isWide ? yellow : orange);
    const Svg between =
        fill({"M0 -12L2 -24Q0 -28 -2 -24Z"}, isWide ? yellow : red) + fill(twinkle({0, -35}, 5), isWide ? ice : blue);
    const Svg shower =
        glow({}, 40, orange, 0.8) + around(10, ray) + around(10, between, 18) + fill(star({}, 10, 15, 7), white);
    // Ten rays are 36 degrees apart, so turning the wide stage by 18 puts its rays where the small
    // stage had the pieces between them. With the colours changed as well, the two frames flicker
    // instead of merely growing.
    return at({}, shower, isWide ? 1 : 0.85, isWide ? 18 : 0);
}

std::vector<Portrait> basicKinds() {
    // The burst is not listed, since it is no kind of its own; callers reach it directly.
    return {{1, whitePeb}, {2, redPeb},   {3, starPeb}, {4, fishPeb},   {5, icePeb},    {6, mossPeb},
            {7, riceBall}, {8, greenPeb}, {9, amoeba},  {10, ammonite}, {96, fireworks}};
}

} // namespace pebpeb::art
