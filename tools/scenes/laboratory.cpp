/*
 * Draws the laboratory's props and its larger fittings from plain shapes. Standing props are built
 * upwards from y = 0, so heights are negative and a caller places a prop by the point it stands
 * on. The flasks and tubes share vessel() for glass and liquid, then add a lip and highlights.
 * Parts are listed from back to front, and many joins are hidden by whatever is drawn next.
 */
#include "laboratory.h"

#include "scenes.h"

namespace pebpeb::art::scenes {
namespace {

using namespace palette;

constexpr Colour glass{0xeefaff};

/// A glass vessel, filled up to the height `level`.
Svg vessel(const Shape& shape, Colour liquid, double level) {
    // The level must be negative, since its opposite is the height: -42 gives a rectangle from -42
    // down to 0. It is 120 wide and then clipped to the glass, so a vessel may reach 60 to either
    // side. The pale strip of 5 is the surface.
    const Svg content = fill(rectangle({-60, level, 120, -level}), vertical(lighter(liquid, 0.2), liquid)) +
                        fill(rectangle({-60, level, 120, 5}), lighter(liquid, 0.55));
    return fill(shape, glass, 0.85) + clipped(shape, content) + stroke(shape, ink, 3);
}

Svg lip(double y, double halfWidth) {
    return outlined(rectangle({-halfWidth, y - 4, 2 * halfWidth, 8}, 4), glass);
}

// The highest bubble tops out at -28 - 2.2 = -30.2, below the surfaces at -42 and -40 in the two
// flasks. A lower level would leave bubbles in the air.
Svg fizz() {
    return fill(circle({8, -16}, 4.5) + circle({-5, -26}, 3) + circle({17, -28}, 2.2), white, 0.7);
}

// The origin is the lower left corner, not the middle, so that books can be lined up by their left
// edges.
Svg book(double height, Colour cover) {
    return outlined(rectangle({0, -height, 22, height}, 3), vertical(lighter(cover, 0.2), cover)) +
           fill(rectangle({5, 12 - height, 12, 20}, 2) + rectangle({2, -14, 18, 4}), cream, 0.85);
}

} // namespace

Svg conicalFlask(Colour liquid) {
    const Shape shape{"M-11 -92V-60L-37 -13Q-42 0 -28 0H28Q42 0 37 -13L11 -60V-92Z"};
    return vessel(shape, liquid, -42) + fizz() + stroke(line({{-12, -46}, {-27, -16}}), white, 4, 0.7) + lip(-93, 16);
}

Svg roundFlask(Colour liquid) {
    const Shape shape{"M-10 -100V-66A34 34 0 0 0 -12 0H12A34 34 0 0 0 10 -66V-100Z"};
    // The lip follows the cork and hides its lower end, which makes the cork look pushed in.
    return vessel(shape, liquid, -40) + fizz() + stroke({"M-26 -28Q-28 -46 -15 -55"}, white, 4, 0.8) +
           outlined(rectangle({-8, -114, 16, 14}, 3), wood) + lip(-99, 15);
}

Svg testTubes() {
    const auto tube = [](double x, Colour liquid, double level) {
        // Each tube is raised by 8, so its round bottom dips 2 into the lower rail, which spans
        // -10 to 0 and is drawn later.
        return at({x, -8}, vessel({"M-9 -80V-9A9 9 0 0 0 9 -9V-80Z"}, liquid, level) + lip(-80, 12));
    };
    return tube(-29, red, -62) + tube(0, yellow, -34) + tube(29, blue, -56) +
           outlined(rectangle({-52, -56, 7, 52}) + rectangle({45, -56, 7, 52}), wood) +
           outlined(rectangle({-56, -60, 112, 10}, 4) + rectangle({-56, -10, 112, 10}, 4), lighter(wood, 0.25));
}

Svg jar(Colour lid, const Svg& content) {
    const Shape shape = rectangle({-32, -70, 64, 70}, 14);
    // The content is not clipped, so it has to fit: around (0, -30) there are 32 to either side
    // and 30 down to the floor. The outline and highlight go over it, which puts it behind glass.
    return fill(shape, glass, 0.85) + at({0, -30}, content) + stroke(shape, ink, 3) +
           stroke(line({{-23, -54}, {-23, -32}}), white, 4, 0.8) +
           outlined(rectangle({-27, -82, 54, 14}, 5), shaded(lid));
}

Svg books() {
    // The upright books are 22 wide and 22 apart, so they touch, and the third ends at x = 18. The
    // last leans by 15 degrees, which moves its top corner left by 80 * sin 15°, about 21, from 38
    // to 17, against its neighbour.
    return at({-48, 0}, book(88, red)) + at({-26, 0}, book(76, blue)) + at({-4, 0}, book(84, yellow)) +
           at({38, 0}, book(80, green), 1, -15);
}

Svg pottedPlant() {
    const Svg leaf = outlined({"M0 0C-22 -22 -16 -50 0 -66C16 -50 22 -22 0 0Z"}, shaded(green)) +
                     stroke(line({{0, -6}, {0, -44}}), darker(green, 0.35), 2.5);
    const Colour clay{0xe58a5c};
    // The upright leaf is drawn after the slanted ones and stands in front. The pot's rim covers
    // all three roots.
    return at({-3, -36}, leaf, 0.85, -45) + at({3, -36}, leaf, 0.85, 45) + at({0, -38}, leaf) +
           outlined(polygon({{-24, -34}, {24, -34}, {18, 0}, {-18, 0}}, 5), shaded(clay)) +
           outlined(rectangle({-28, -44, 56, 14}, 5), lighter(clay, 0.2));
}

Svg microscope() {
    const Shape arm{"M8 -10Q44 -24 34 -58Q28 -76 6 -78"};
    const Svg tube = outlined(rectangle({-6, 18, 12, 14}, 2), grey) +
                     outlined(rectangle({-11, -26, 22, 46}, 4), shaded(blue)) +
                     outlined(rectangle({-8, -40, 16, 14}, 3), grey);
    // The tube hides the arm's upper end and the base its foot, so neither end needs a finish.
    return stroke(arm, ink, 16) + stroke(arm, white, 10) + outlined(rectangle({-32, -34, 54, 8}, 4), grey) +
           at({-2, -76}, tube, 1, 22) + outlined(circle({32, -44}, 8), yellow) +
           outlined(rectangle({-34, -13, 72, 13}, 6), shaded(blue));
}

Svg pendantLamp(double cord, Colour shade) {
    // The shade ends at y = 46, the bulb's centre, and is drawn over it, so the lower half of the
    // bulb shows.
    const Svg lamp = outlined(circle({0, 46}, 14), lighter(yellow, 0.6)) +
                     outlined(rectangle({-8, -4, 16, 14}, 3), wood) +
                     outlined({"M-44 46Q-42 8 0 8Q42 8 44 46Z"}, shaded(shade)) + gloss({-20, 24}, 9, 0.5);
    return stroke(line({{0, 0}, {0, cord}}), ink, 3) + at({0, cord}, lamp);
}

Svg shelf(double left, double right, double y) {
    // The bracket starts 12 below the top edge, while the board is 16 thick and drawn later, so
    // they overlap by 4. Brackets stand 36 in from each end, which a very short shelf has no room
    // for.
    const Svg bracket = outlined({"M-7 12H7V34Q7 42 0 42Q-7 42 -7 34Z"}, darker(wood, 0.12));
    return fill(rectangle({left + 6, y + 12, right - left, 14}, 6), ink, 0.12) + at({left + 36, y}, bracket) +
           at({right - 36, y}, bracket) +
           outlined(rectangle({left, y, right - left, 16}, 6), vertical(lighter(wood, 0.35), wood));
}

Svg bench(double y) {
    const Box top{-10, y, screen.width + 20.0, 70};
    // This starts 70 below y yet keeps the full height from y, so it runs 70 past the bottom of
    // the screen. Together with the 10 spare at each side, that keeps the outer outlines out of
    // sight.
    const Box front{top.x, y + top.height, top.width, screen.height - y};
    const Shape grain{"M20 18q60 -6 130 0M230 48q80 7 170 0M450 20q70 -6 150 2M50 54h70M520 52h80M250 16h90"};
    return outlined(rectangle(front), vertical(darker(wood, 0.18), darker(wood, 0.45))) +
           outlined(rectangle(top), vertical(wood, lighter(wood, 0.35))) +
           at({0, y}, stroke(grain, darker(wood, 0.3), 2.5, 0.3)) +
           fill(rectangle({front.x, front.y + 2, front.width, 8}), ink, 0.2);
}

Svg wallpaper(Colour top, Colour bottom) {
    Shape stripes;
    // The stripes are 32 wide with gaps of 32, and panelling() sets its joints to the same step of
    // 64.
    for (double x = 16; x < screen.width; x += 64) stripes = stripes + rectangle({x, 0, 32, screen.box().height});
    return fill(rectangle(screen.box()), vertical(top, bottom)) + fill(stripes, lighter(top, 0.5), 0.22);
}

} // namespace pebpeb::art::scenes
