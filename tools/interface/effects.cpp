// What flashes, flies and sparkles over the screens.

#include "families.h"
#include "icons.h"

#include <array>

namespace pebpeb::art {
namespace {

using namespace palette;

constexpr std::array rainbow{red, Colour{0xff9d3d}, yellow, green, blue, violet};

Colour rainbowAt(int step) {
    // The step may run past the end and wraps round, so 7 gives the second colour. It must not be
    // negative, because the cast would turn it into a huge number before the remainder is taken.
    return rainbow[static_cast<std::size_t>(step) % rainbow.size()];
}

/// A cut gem whose colours move on by `turn` facets.
Svg rainbowStone(int turn) {
    // Each turn of the loop adds one corner to both outlines and paints the 60 degree wedge that
    // starts there, first to the full radius of 36 and then, paler, to the table's 19. With a turn
    // of 2 the first wedge takes the third colour, yellow.
    Svg facets;
    std::vector<Point> corners;
    std::vector<Point> table;
    for (int i = 0; i < 6; ++i) {
        const double from = 60.0 * i + 30;
        const Colour colour = rainbowAt(i + turn);
        corners.push_back(polar({}, 36, from));
        table.push_back(polar({}, 19, from));
        facets += fill(polygon({{}, corners.back(), polar({}, 36, from + 60)}), colour) +
                  fill(polygon({{}, table.back(), polar({}, 19, from + 60)}), lighter(colour, 0.55)) +
                  stroke(line({table.back(), corners.back()}), white, 1.2, 0.7);
    }
    // The wedges have sharp tips but the outline is rounded, so they are clipped to it. The ink
    // line is stroked after the clipping, which would otherwise cut off its outer half.
    const Shape outline = polygon(corners, 4);
    return clipped(outline, facets) + stroke(polygon(table), white, 1.5, 0.9) + stroke(outline, ink, 3) +
           fill(twinkle(polar({}, 15, 60.0 * turn - 50), 13), white);
}

/// A flash that opens into a ring and throws stars outwards; `progress` runs from 0 to 1.
Svg burst(double progress) {
    // The reach grows from 56 to 102. On the canvas of 240 that leaves 18 pixels beyond the
    // centres of the stars.
    const double reach = 56 + 46 * progress;
    Svg frame = glow({}, 116, yellow, 0.8 - 0.6 * progress) +
                stroke(circle({}, reach - 8), orange, 20 - 12 * progress, 0.9 - 0.4 * progress) +
                stroke(circle({}, reach - 8), white, 14 - 11 * progress, 1 - 0.4 * progress);
    // Of the four frames, with progress at 0, 1/3, 2/3 and 1, only the first two have this central
    // star. Its points grow from 66 to 86 while its opacity falls from 1 to 0.83.
    if (progress < 0.5)
        frame += fill(star({}, 10, 66 + 60 * progress, 34 + 40 * progress, 3),
                      radial({{0.35, white}, {0.6, yellow}, {1, orange}}), 1 - progress / 2);
    for (int i = 0; i < 10; ++i) {
        const double degrees = 36.0 * i + 18;
        // The dots sit 18 degrees further on, halfway between two stars, and at 0.72 of the reach,
        // so they trail behind.
        frame += at(polar({}, reach, degrees), icon::fivePointedStar(rainbowAt(i)), i % 2 == 0 ? 0.3 : 0.2,
                    degrees + 90 * progress) +
                 fill(circle(polar({}, reach * 0.72, degrees + 18), 5 - 2 * progress), cream);
    }
    return frame;
}

/// Two rings of twinkles that turn against each other, and are back where they began after four frames.
Svg shimmer(int frame) {
    Svg sparks = glow({}, 80, white, frame % 2 == 0 ? 0.8 : 0.6);
    // The sparks stand 60 degrees apart and move 15 a frame, so four steps bring the ring onto its
    // starting positions. Large and small swap places with each frame, and where the outer spark
    // is large its inner partner is small.
    for (int i = 0; i < 6; ++i) {
        const bool bright = (i + frame) % 2 == 0;
        sparks += glint(polar({}, 74, 60.0 * i + 15 * frame), bright ? 21 : 13, rainbowAt(i)) +
                  glint(polar({}, 40, 60.0 * i - 15 * frame + 30), bright ? 8 : 13, rainbowAt(i + 3));
    }
    return sparks;
}

Svg smoke(double degrees) {
    Svg outline;
    Svg cloud = fill(circle({}, 32), white);
    for (int i = 0; i < 7; ++i) {
        // The remainder varies the radii without chance: 17, 19, 21, 18, 20, 17, 19. The outlines
        // are collected apart and laid under all the fills, so that ink shows only around the
        // cloud and not between its puffs.
        const Shape puff = circle(polar({}, 30, degrees + 360.0 * i / 7), 17 + i * 2 % 5);
        outline += stroke(puff, mix(ink, silver, 0.35), 4);
        cloud += fill(puff, radial({{0.55, white}, {1, silver}}, {0.4, 0.35}, 0.7));
    }
    // The glow softens the seams in the middle. The second frame turns the puffs by 26 degrees,
    // about half their spacing of 51.4, so they fill the first frame's gaps, while the curl turns
    // by 104.
    return outline + cloud + glow({}, 34, white) +
           at({}, stroke(Shape{"M-16 6C-20 -14 10 -20 13 -3C14 8 -2 11 -3 1"}, silver, 3), 1, degrees * 4);
}

Svg tweezers() {
    const Svg arm = outlined(Shape{"M-45 -5C-24 -13 10 -13 42 -4V1C12 -4 -22 -5 -45 -5Z"}, vertical(white, silver), 2) +
                    stroke(Shape{"M-8 -9.5V-6M-3 -9.5V-6M2 -9V-5.5"}, ink, 1, 0.5);
    // The lower arm is the upper one mirrored across the x axis. The blue grip comes last and
    // covers the ends of both.
    return arm + stretched(1, -1, arm) + outlined(rectangle({24, -7, 22, 14}, 6), shaded(blue), 2);
}

/// Each edge fades inwards. The picture reaches below the screen, so the lowest band starts above its end.
Svg lastSecondsWarning(Canvas canvas) {
    const Colour alarm{0xff2a20};
    // The stops have to ascend, so `depth` may be at most half of `end`. The vertical call puts
    // them at 0, 0.0315, 0.09, 0.87, 0.9285 and 0.96, which on a height of 1000 makes the lowest
    // band strongest from 960 down.
    const auto bands = [&](double depth, double end, Point to) {
        return fill(rectangle(canvas.box()), linear({{0, alarm, 0.62},
                                                     {depth * 0.35, alarm, 0.2},
                                                     {depth, alarm, 0},
                                                     {end - depth, alarm, 0},
                                                     {end - depth * 0.35, alarm, 0.2},
                                                     {end, alarm, 0.62}},
                                                    {0, 0}, to));
    };
    return bands(0.12, 1, {1, 0}) + bands(0.09, 0.96, {0, 1});
}

Svg bunting() {
    Svg flags;
    for (int i = 0; i < 6; ++i) {
        // The flags hang in threes, one group to each sag of the cord. The middle one hangs at the
        // lowest point, y = 16, and its neighbours sit higher and tilt 11 degrees to follow the
        // slope.
        const int side = i % 3 - 1;
        flags += at({(i + 0.5) * 160 / 3, side == 0 ? 16.0 : 11.5},
                    outlined(polygon({{-21, 0}, {21, 0}, {0, 42}}, 3), shaded(rainbowAt(i)), 2.5) +
                        fill(star({0, 14}, 5, 8, 4, 1), white, 0.9),
                    1, side * -11);
    }
    // The cord repeats every 160 and crosses both edges of the 320 wide picture at y = 4, so
    // copies laid side by side join up.
    const Shape cord{"M-160 4Q-80 28 0 4Q80 28 160 4Q240 28 320 4Q400 28 480 4"};
    return flags + stroke(cord, ink, 5) + stroke(cord, cream, 2);
}

Svg chevrons(Canvas canvas) {
    Svg band = fill(rectangle(canvas.box()), vertical(orange, red));
    // Each chevron keeps within its own 64 pixels, with 2 to spare on both sides, so the pattern
    // also carries on across the picture's edges.
    for (const double x : {0, 64})
        band += at({x, 0}, fill(Shape{"M2 6H32L62 32L32 58H2L32 32Z"}, vertical(cream, gold)));
    const Shape rails{"M-8 3H136M-8 61H136"};
    return band + stroke(rails, ink, 8) + stroke(rails, gold, 3);
}

/// Three streaks that fan out from the origin towards the upper right.
Svg spark() {
    Svg streaks;
    // Each streak is drawn pointing up and then turned clockwise. The middle one is 1.25 times as
    // large and reaches 75 instead of 60.
    for (const double degrees : {12, 45, 78})
        streaks += at({}, outlined(Shape{"M0 -16L-8 -52A8 8 0 0 1 8 -52Z"}, vertical(cream, gold), 2.5),
                      degrees == 45 ? 1.25 : 1, degrees);
    return streaks;
}

void drawAnimations(Portfolio& portfolio) {
    const auto addFrames = [&](const std::string& name, Canvas canvas, int count, const auto& draw) {
        // Drawing functions count frames from 0, file names from 1.
        for (int frame = 0; frame < count; ++frame)
            portfolio.add("image/effect/" + name + std::to_string(frame + 1), canvas, at(canvas.centre(), draw(frame)));
    };
    // The turns are 0, 2 and 4. A further step would be 6, a whole round of the colours, so the
    // three frames loop evenly.
    addFrames("stone_3_", {76, 76, true}, 3, [](int frame) { return rainbowStone(2 * frame); });
    // The divisor must be 3.0, since whole-number division would give 0 for the first three
    // frames.
    addFrames("eff_1_", {240, 240}, 4, [](int frame) { return burst(frame / 3.0); });
    addFrames("evol_1_", {200, 200}, 4, shimmer);
    addFrames("smoke_", {110, 110, true}, 2, [](int frame) { return smoke(26.0 * frame); });
}

void drawCentredEffects(Portfolio& portfolio) {
    const auto add = [&](const std::string& name, Canvas canvas, const Svg& content) {
        portfolio.add("image/" + name, canvas, at(canvas.centre(), content));
    };
    add("effect/arrow", {72, 88, true}, at({0, 1}, icon::arrow(vertical(yellow, orange)), 0.78));
    add("effect/clean_pinset", {96, 56, true}, at({}, tweezers(), 1, 20));
    add("effect/feverpower", {64, 64},
        glow({}, 32, orange) + fill(circle({}, 19), radial({{0.3, white}, {0.75, yellow}, {1, orange}})) +
            fill(twinkle({}, 28), white, 0.9));
    // Off centre, so that around the hub's presents icon they keep clear of the box and of the screen's edge.
    add("effect/fever_screenB", {96, 96}, at({-20, 18}, icon::fivePointedStar(yellow), 0.54));
    add("effect/fever_screenC", {96, 96}, glow({0, -16}, 30, yellow, 0.7) + glint({0, -16}, 26, gold));
    add("effect/fever_screenD", {96, 96}, at({1, -1}, icon::note(vertical(pink, rose)), 0.66));
    add("ui/effect_fever", {140, 140},
        glow({}, 70, orange) + outlined(star({}, 14, 68, 46, 2), radial({{0.6, white}, {1, gold}}), 2));
    // Drawn round with a radius of 158, then doubled in width to 316, which just fits the half
    // canvas of 320 by 160.
    add("ui/mission_clear_b", {640, 320}, stretched(2, 1, glow({}, 158, yellow, 0.8) + sunburst({}, 158, 20, cream)));
    add("ui/custom_up_b", {80, 80}, at({-30, 30}, spark()));
}

} // namespace

void drawEffects(Portfolio& portfolio) {
    drawAnimations(portfolio);
    drawCentredEffects(portfolio);

    // These three are laid out from the top left corner over their whole canvas, so they bypass
    // the helper above that moves content to the centre.
    const Canvas warning{640, 1000};
    const Canvas band{128, 64};
    portfolio.add("image/effect/effect_timeup", warning, lastSecondsWarning(warning));
    portfolio.add("image/effect/fever_screenA", {320, 60}, bunting());
    portfolio.add("image/effect/fever_catinA", band, chevrons(band));
}

} // namespace pebpeb::art
