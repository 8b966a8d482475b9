// The creatures of iron, brass and steel.

#include "cast.h"

namespace pebpeb::art {
namespace {

using namespace palette;

// Shared by several creatures below; a metal that only one of them uses is declared inside its
// function.
constexpr Colour brass{0xe8b23c};

/// Bands of light down a polished, upright surface.
Paint polished(Colour metal) {
    // The gradient runs from left to right, so the bands stand upright. The highlight lies at 28%
    // of the width and the darkest stop at the right edge, which agrees with the light from the
    // upper left that solid lays over every shape.
    return linear({{0, darker(metal, 0.1)}, {0.28, lighter(metal, 0.65)}, {0.55, metal}, {1, darker(metal, 0.25)}},
                  {0, 0}, {1, 0});
}

Svg rivets(const std::vector<Point>& places) {
    Svg all;
    for (const Point place : places) all += outlined(circle(place, 1.9), white, 1);
    return all;
}

Svg spikedClub(const Figure& f) {
    Svg spikes;
    // The club widens upwards, so the spikes move out with height: y = -47 gives x of about 11.1,
    // and y = 5 gives about 9.3. y is a double to keep the division by 30 from truncating.
    for (const double y : {-47, -9, 5}) spikes += both(at({9.5 - y / 30, y}, piece({"M0 -5L7 0L0 5Z"}, gold)));
    const Svg grip = band(20, 60, crimson) + stroke({"M-12 28L12 22M-12 37L12 31M-12 46L12 40"}, ink, 1.4) +
                     dots({{-4, -6}, {4, 3}, {-3, 11}}, 2.6, gold);
    // Spikes and horns come before the body, which then covers their feet. The grip goes in as
    // markings because its band is far wider than the handle and has to be clipped to it.
    return limb(circle({0, 60}, 6), gold, 2) + spikes + both(horn({7, -53}, 14 + f.swing(), 12)) +
           solid(f.shape(9), polished(Colour{0x8d8fa6}), grip) + f.face({0, -30}, 0.62, {Eyes::Fierce, Mouth::Fangs});
}

Svg magnet(const Figure& f) {
    // A deep gap and bright poles, so that it reads as a horseshoe magnet and not as a cup.
    const Shape horseshoe{"M-25 -24H-9V-5A9 9 0 0 0 9 -5V-24H25V3A25 23 0 0 1 -25 3Z"};
    // The pole patch spans y -30 to -15, and clipping leaves only the top 9 units of each arm. The
    // two glints are not mirrored: each sits 3 units in from the left edge of its arm, so both
    // arms are lit from the same side.
    const Svg poles = patch(rectangle({-30, -30, 60, 15}), lighter(steel, 0.35)) +
                      fill(rectangle({-22, -22, 4, 5}), white, 0.8) + fill(rectangle({12, -22, 4, 5}), white, 0.8);
    // The bolt is centred on its point, so at swing 0 it spans y -24.5 to -9.5. That keeps it
    // inside the gap, whose floor is at y 4, with the face below.
    return solid(horseshoe, Colour{0xe93a36}, poles) + lightning({0, -17}, 15 + 3 * f.swing(), 20 * f.swing()) +
           f.face({0, 13}, 0.72, {.mouth = Mouth::Fangs});
}

Svg knight(const Figure& f) {
    const Svg plume = piece({"M-3 -28C-8 -46 20 -44 26 -28Q16 -34 6 -27Z"}, red);
    const Svg opening =
        patch(rectangle({-23, -9, 46, 28}, 13), milk) + inked({"M0 19V30"}, 1.5) + rivets({{-9, 24}, {9, 24}});
    const Svg visor = piece({"M-30 -6Q-28 -24 0 -25Q28 -24 30 -6Q0 -14 -30 -6Z"}, darker(steel, 0.1)) +
                      inked({"M-12 -19V-14M-4 -21V-15M4 -21V-15M12 -19V-14"});
    // The visor must follow the body, because its lower edge hangs over the top corners of the
    // opening. The gold bolts come after it and cover its two ends.
    return plume + f.body(polished(steel), opening) + visor + both(piece(circle({28, -5}, 4), gold)) +
           f.face({0, 2}, 0.88);
}

Svg jingleBell(const Figure& f) {
    const Svg bow = both(piece({"M0 -25Q8 -35 15 -30Q17 -21 0 -23Z"}, crimson)) + piece(circle({0, -25}, 3.6), crimson);
    const Svg marks = patch(rectangle({-30, 8, 60, 4.5}), Colour{0xffe88a}) + inked({"M0 19V26"}, 2.6) +
                      fill(star({0, 18}, 5, 5, 2.6), ink);
    // Body, bow and face turn as one group. The pivot is also the point where the face is placed,
    // so the face tilts without drifting sideways.
    return turned({0, -6}, 9 * f.swing(), f.body(gold, marks) + bow + f.face({0, -6}, 0.8, {.eyes = Eyes::Starry}));
}

Svg submarine(const Figure& f) {
    // Any swing other than 0 flattens the blades to 60% of their height, from 16 units either side
    // of the hub to 9.6, which suggests turning. The scale is applied before the move to (49, 13),
    // so the hub stays in place.
    const Svg screw = at({49, 13}, transformed(f.swing() == 0 ? "scale(1)" : "scale(1 0.6)",
                                               piece(ellipse({0, -8}, 4, 8), red) + piece(ellipse({0, 8}, 4, 8), red)));
    const Svg tower = limb({"M0 -30V-45H-9"}, steel, 4) +
                      solid(polygon({{-16, -32}, {12, -32}, {19, -10}, {-23, -10}}, 5), Colour{0x2f78d8}) +
                      rivets({{-9, -23}, {-2, -23}, {5, -23}});
    const Svg hull = solid(rectangle({-46, -15, 90, 55}, 26), Colour{0x4aa8f5},
                           band(29, 42, navy) + inked({"M12 -15Q18 12 12 40"}, 1.4) + gloss({-28, -6}, 6));
    // The shaft, the screw and the tower come before the hull, which hides the start of the shaft
    // and the lowest 5 units of the tower. The loose bubble rises as swing grows, since y points
    // down: a swing of 1 takes it from -20 to -25.
    return limb({"M40 13H49"}, steel, 3) + screw + tower + hull + piece(circle({28, 10}, 8), brass) +
           bubble({28, 10}, 5) + f.face({-16, 9}, 1, {.mouth = Mouth::Pout}) + bubble({42, -20 - 5 * f.swing()}, 4);
}

Svg silverBall(const Figure& f) {
    // A dark stop at 0.72 between two pale ones makes the sharp change that reads as a reflected
    // horizon; an even fade would look like a matt ball.
    const Paint chrome =
        linear({{0, white}, {0.55, Colour{0xc2d4e6}}, {0.72, Colour{0x7387a6}}, {1, Colour{0xd8f4ff}}});
    return f.body(chrome, stroke({"M10 -19Q18 -15 20 -7"}, white, 2.6)) + f.face({0, -1}, 0.9) +
           sparkle({19, -20}, 8 + 3 * f.swing());
}

Svg screwHead(const Figure& f) {
    constexpr Colour patina{0x7fd4a0};
    const Svg thread = inked({"M-14 19L14 14M-14 24L14 19M-12 29L14 24"}, 1.6);
    const Svg shank = solid({"M-12 6H12V26L0 33L-12 26Z"}, polished(steel), thread);
    // These lines stand at x 17 and -17, where the head's outline has its lower corners, so they
    // read as the edges between its facets.
    const Svg sides = both(inked({"M17 -8V14"}, 1.4));
    const Svg top =
        solid(polygon({{-27, -17}, {-15, -26}, {15, -26}, {27, -17}, {17, -10}, {-17, -10}}, 2), lighter(patina, 0.5)) +
        inked({"M-8 -21L8 -15M8 -21L-8 -15"}, 2.8);
    const Svg head =
        solid(polygon({{-27, -17}, {27, -17}, {27, 8}, {17, 15}, {-17, 15}, {-27, 8}}, 2), polished(patina), sides);
    // The order matters: the head hides the shank down to y 15, then the top hides the head's
    // straight upper edge. Both polygons share the corners at (-27, -17) and (27, -17), so moving
    // one means moving the other.
    return turned({}, 7 * f.swing(), shank + head + top + f.face({0, -1}, 0.75));
}

Svg cog(const Figure& f) {
    constexpr Colour copper{0xd08a4c};
    // Eight teeth stand 45 degrees apart and each frame adds 15, so frames 1, 2 and 3 stand at 0,
    // 15 and 30. A further step would look like frame 1 again, which lets three frames loop
    // smoothly. The teeth start at radius 18, under the disc of radius 22.
    const Svg teeth = around(8, piece(polygon({{-6.5, -18}, {-4.5, -29}, {4.5, -29}, {6.5, -18}}, 1.5), copper),
                             15 * (f.frame() - 1));
    return teeth + solid(circle({}, 22), copper) + piece(circle({}, 17), Colour{0xf8d9a4}) + f.face({0, -1}, 0.72);
}

Svg oilLamp(const Figure& f) {
    const Svg spout = piece({"M-26 -4Q-40 -2 -44 -16H-54Q-50 20 -24 24Z"}, brass);
    const Svg foot = solid({"M-10 30H10Q12 38 25 41V45H-25V41Q-12 38 -10 30Z"}, polished(brass));
    const Svg lid = piece(circle({0, -25}, 4.5), crimson) + piece({"M-19 -14Q0 -31 19 -14Z"}, brass);
    // Flame, spout, handle and foot go behind the bowl, which covers their joints; the lid goes in
    // front because its base at y -14 lies below the bowl's top at -17. The flame leans 6 degrees
    // at rest and 12 at a swing of 1.
    return flame({-47, -17}, 22 + 2 * f.swing(), 6 + 6 * f.swing()) + spout +
           limb({"M30 -4C52 -16 54 20 28 18"}, brass, 3.6) + foot +
           solid(ellipse({0, 8}, 36, 25), polished(brass), stroke({"M-34 -8Q0 0 34 -8"}, crimson, 2.4)) + lid +
           f.face({0, 10}, 1.05, {.eyes = Eyes::Sleepy});
}

Svg templeBell(const Figure& f) {
    constexpr Colour bronze{0x5fae96};
    const Svg marks =
        both(dots({{5, -27}, {13, -24}, {5, -19}, {14, -17}}, 2.2, gold)) + inked({"M-30 -11H30M-30 22H30"}, 1.5);
    // The pivot lies close to the ring, so the bell swings as if hung from it. Rim and face are
    // inside the group and must stay there, or they would come away from the bell.
    return turned({0, -38}, 5 * f.swing(),
                  limb(circle({0.5, -41}, 5), brass, 2.4) + solid(f.shape(9), polished(bronze), marks) +
                      piece(rectangle({-28, 29, 57, 9}, 4), brass) +
                      f.face({0.5, 3}, 0.9, {Eyes::Sleepy, Mouth::Pout}));
}

Svg robot(const Figure& f) {
    // This lamp is yellow only when swing is above 0 and the one on the panel only when it is
    // below 0, so the two are not yellow in the same frame.
    const Svg aerial = limb({"M0 -42V-54"}, steel, 2.4) + piece(circle({0, -57}, 6), f.swing() > 0 ? yellow : red);
    const Svg ears = both(piece(rectangle({42, -16, 11, 26}, 4), crimson));
    const Svg panel = patch(rectangle({-34, -29, 68, 46}, 11), Colour{0x1f3f52}) +
                      patch(rectangle({-32, 26, 34, 13}, 3), white) +
                      inked({"M-25 26V39M-18 26V39M-11 26V39M-4 26V39"}, 1.3) +
                      patch(circle({14, 32}, 5), f.swing() < 0 ? yellow : green) + patch(circle({28, 32}, 5), red) +
                      rivets({{-37, -32}, {37, -32}});
    // Ears and panel are built around x 0 and shifted by -3 afterwards. Shifting an ear before
    // both would move its mirror image 3 to the right instead, and the pair would no longer be
    // centred on the face at x -3.
    return at({-3, 0}, aerial + ears) + solid(f.shape(6), polished(steel), at({-3, 0}, panel)) +
           f.face({-3, -10}, 1.35, {.onDark = true});
}

Svg teaKettle(const Figure& f) {
    constexpr Colour iron{0x5c6270};
    const Svg studs = dots(
        {{-16, -13}, {-6, -15}, {4, -16}, {14, -15}, {24, -12}, {-14, 29}, {-3, 32}, {9, 32}, {20, 29}}, 1.8, steel);
    const Svg lid = piece({"M-14 -24Q3 -38 20 -24Z"}, steel) + leaf({3, -31}, 12, 30);
    // The lid turns on its left corner at (-14, -24). A swing of 1 turns it 9 degrees
    // anticlockwise and lifts the other end, 34 units away, by about 5.3.
    return limb({"M-20 -16C-22 -56 28 -56 26 -16"}, wood, 3.4) +
           piece({"M-22 -6Q-32 -6 -34 -18H-45Q-42 14 -24 20Z"}, iron) + solid(ellipse({3, 6}, 33, 32), iron, studs) +
           turned({-14, -24}, -9 * f.swing(), lid) + steam({-41, -23}, 15 + 4 * f.swing(), -10) +
           f.face({3, 5}, 1.05, {.mouth = Mouth::Pout, .onDark = true});
}

Svg flowerClock(const Figure& f) {
    // Only the long hand moves, 50 degrees for a swing of 1. The hands meet at y -11 instead of
    // the dial's middle, which leaves that to the face, and the crimson dot hides the joint.
    const Svg hands = turned({0, -11}, 50 * f.swing(), inked({"M0 -11V-22"}, 2.2)) + inked({"M0 -11L7 -15"}, 2.6) +
                      dots({{0, -11}}, 2.4, crimson);
    const Svg hours = around(12, stroke({"M0 -22V-25"}, bark, 1.6));
    return both(leaf({10, 30}, 24, 105, pine)) + around(12, piece(ellipse({0, -31}, 7.5, 8), yellow)) +
           solid(circle({}, 29), polished(brass)) + patch(circle({}, 25.5), milk) + hours + hands +
           f.face({0, 4}, 0.88);
}

Svg flyingSaucer(const Figure& f) {
    const Svg beam = fill({"M-12 20H12L25 38Q0 44 -25 38Z"}, linear({{0, yellow, 0.95}, {1, cream, 0.55}}));
    const Svg pilot =
        piece(ellipse({0, -8}, 19, 17), Colour{0x8fe070}) + f.face({0, -11}, 0.75, {.eyes = Eyes::Starry});
    const Svg lamps = dots({{-27, 9}, {0, 15}, {27, 9}}, 3.4, f.swing() > 0 ? red : yellow) +
                      dots({{-14, 13.5}, {14, 13.5}}, 3.4, f.swing() > 0 ? yellow : red);
    // The pilot, face included, is a marking of the dome, so it is cut off at the glass and shaded
    // with it. The ring follows and covers the dome's flat lower edge.
    return beam + piece(ellipse({0, 21}, 17, 7), brass) +
           solid({"M-28 4C-32 -48 32 -48 28 4Z"}, Colour{0xcdf2ff}, pilot + gloss({-14, -25}, 5)) +
           solid({"M-28 -2Q0 8 28 -2C56 8 36 23 0 23S-56 8 -28 -2Z"}, polished(Colour{0xa6a0e0}), lamps);
}

Svg rocket(const Figure& f) {
    const Svg fins = both(piece({"M16 10Q32 22 29 44L14 35Z"}, Colour{0x6a4cc8}));
    const Svg paint =
        patch({"M-30 -44H30V-17Q0 -11 -30 -17Z"}, red) + band(26, 31, red) + fill(star({0, -24}, 5, 5.5, 2.6), yellow);
    // At 180 degrees the flame points down. Its foot at y 35 is behind the hull, which ends at 38,
    // so no gap opens as its length changes with swing.
    return at({-0.5, 0}, flame({0, 35}, 20 + 3 * f.swing(), 180) + fins +
                             solid({"M0 -40C26 -20 28 14 16 38H-16C-28 14 -26 -20 0 -40Z"}, milk, paint) +
                             f.face({0, 4}, 0.85, {.eyes = Eyes::Starry}));
}

} // namespace

// Each number picks the record whose frames are drawn with the function beside it. The order has
// no effect on a drawing, but a number listed twice, here or in another family, would add the same
// names twice.
std::vector<Portrait> metalwork() {
    return {{21, spikedClub}, {27, magnet},    {34, knight},      {40, jingleBell},   {43, submarine},
            {45, silverBall}, {51, screwHead}, {54, cog},         {58, oilLamp},      {67, templeBell},
            {72, robot},      {77, teaKettle}, {78, flowerClock}, {86, flyingSaucer}, {94, rocket}};
}

} // namespace pebpeb::art
