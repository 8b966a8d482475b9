/*
 * Draws what the player sees first: the logo cards, the title screen and its lettering, the start
 * prompt and the loading animation. Larger pictures are layered so that creatures sit between the
 * back of a glass and its front, and the helpers return drawings which drawOpening() files under
 * their names. The title lettering assumes a canvas of 560 by 260, and the title screen uses fixed
 * screen coordinates, so a change of canvas means moving the art as well.
 */
#include "art/lettering.h"
#include "cast.h"
#include "laboratory.h"
#include "ornaments.h"
#include "scenes.h"

#include <fmt/core.h>

#include <array>

namespace pebpeb::art::scenes {
namespace {

using namespace palette;
using enum Kind;
using enum Mood;

constexpr Colour glass{0xdff5ff};

/// A creature bathing in a round flask, around the origin.
Svg emblem() {
    // The neck ends at (-34, -115) and (34, -115), about 120 from the origin, so the large arc of
    // radius 120 is centred there.
    const Shape flask{"M-34 -190V-115A120 120 0 1 0 34 -115V-190Z"};
    // The surface lies near y = 42, and each T mirrors the curve before it, which makes the waves
    // alternate.
    const Svg water =
        fill({"M-130 44Q-95 24 -60 42T10 42T80 42T150 42V130H-130Z"}, vertical(lighter(blue, 0.3), blue), 0.85) +
        bubbles({{{-46, 82}, 8}, {{10, 96}, 6}, {{52, 76}, 9}}, white);
    // The water comes after the creature, whose body reaches down to -2 + 62 = 60, so it bathes
    // its lowest 18 or so. The outline then covers the clipped edge of the water.
    return groundShadow({0, 124}, 120, 0.18) + fill(flask, radial({{0.4, white}, {1, darker(glass, 0.04)}})) +
           creature({White, {0, -2}, 124, -8, Happy}) + clipped(flask, water) + stroke(flask, ink, 8) +
           stroke({"M-98 -14Q-92 -62 -54 -84"}, lighter(blue, 0.55), 9) +
           outlined(rectangle({-48, -206, 96, 24}, 12), glass, 8) +
           bubbles({{{6, -140}, 9}, {{-12, -236}, 12}, {{26, -268}, 17}}, blue) +
           twinkles({{{140, -110}, 24}, {{-146, -84}, 15}, {{166, -66}, 11}}, yellow);
}

void drawCard(Portfolio& portfolio, const std::string& name, Canvas canvas) {
    const Point centre = canvas.centre();
    // The emblem reaches about 285 above its origin, to the top bubble, and 146 below, to the
    // shadow. Setting the origin 60 below the middle balances the two.
    portfolio.add(name, canvas, fill(rectangle(canvas.box()), white) + at({centre.x, centre.y + 60}, emblem()));
}

Svg brimmingBeaker() {
    // The path is left open at the top, so the strokes draw no line across the mouth. Filling
    // closes it all the same.
    const Shape body{"M92 452Q128 470 128 510V772Q128 812 168 812H472Q512 812 512 772V490Q512 466 530 452Z"};
    // Listed from the bottom row upwards, so higher creatures overlap those beneath them.
    const Svg inside = crowd({{Ice, {188, 754}, 98, -6},
                              {Red, {284, 758}, 96, 4, Happy},
                              {RiceBall, {372, 760}, 104, 0},
                              {White, {461, 760}, 86, 12},
                              {Fish, {206, 668}, 134, -6},
                              {Fossil, {336, 672}, 94, 14},
                              {Star, {440, 660}, 104, -4, Happy},
                              {Amoeba, {272, 600}, 80, -10, Happy},
                              {White, {186, 566}, 92, -16, Happy},
                              {Moss, {366, 586}, 108, 8},
                              {Red, {458, 558}, 86, -8},
                              {Bean, {270, 516}, 112, 72},
                              {Ice, {376, 502}, 98, 14, Happy}});
    // Kept apart from the others because these three are drawn after the glass and so spill out in
    // front of the rim.
    const Svg heap = crowd(
        {{Star, {188, 436}, 116, -18, Happy}, {Fish, {456, 438}, 130, -14, Happy}, {White, {318, 418}, 122, 4, Happy}});
    const Shape marks{"M476 540h36M492 590h20M476 640h36M492 690h20M476 740h36"};
    // The glass is painted in two goes: a pale fill behind the creatures, and a sheen over them
    // that is clear from 25% to 80% of the width. The two outlines, 19 and 10 wide, leave 4.5 of
    // ink on either side.
    return groundShadow({320, 816}, 250, 0.45) + fill(body, glass, 0.6) + inside +
           fill(body, linear({{0, white, 0.35}, {0.25, white, 0}, {0.8, glass, 0}, {1, glass, 0.4}}, {0, 0}, {1, 0})) +
           stroke(marks, white, 5, 0.85) + stroke({"M152 540V690M152 716V736"}, white, 11, 0.65) +
           stroke(body, ink, 19) + stroke(body, glass, 10) + heap;
}

Svg titleBackdrop() {
    const Paint sky = linear({{0, Colour{0x1f62b8}}, {0.35, blue}, {0.8, Colour{0xc9f1f2}}});
    // The bench must come before the flasks, beaker and creature. Its top spans 770 to 840, and
    // they stand within that band.
    return fill(rectangle(screen.box()), sky) + sunburst({320, 540}, 720, 16, white, 0.3) +
           glow({320, 520}, 340, cream, 0.8) +
           bubbles({{{48, 372}, 22},
                    {{84, 318}, 12},
                    {{596, 470}, 18},
                    {{572, 540}, 10},
                    {{40, 560}, 13},
                    {{44, 60}, 16},
                    {{604, 330}, 11}},
                   white) +
           twinkles({{{70, 470}, 18}, {{560, 372}, 22}, {{600, 610}, 13}, {{130, 350}, 11}, {{110, 36}, 10}}, cream) +
           bench(770) + at({56, 790}, conicalFlask(pink), 1.25) + at({590, 788}, roundFlask(green), 1.25) +
           brimmingBeaker() + groundShadow({556, 830}, 44) + creature({Amoeba, {556, 798}, 68, 8, Happy});
}

Svg ribbon() {
    // The tail starts at x = 90 and the band, drawn over it, ends at 118, so the join is hidden.
    // Its mirror image makes the left tail.
    const Svg tail = outlined(polygon({{90, -10}, {158, -10}, {144, 11}, {158, 32}, {90, 32}}, 3), darker(red, 0.2), 4);
    return at({280, 216}, tail + transformed("scale(-1 1)", tail) +
                              outlined(rectangle({-118, -25, 236, 50}, 10), vertical(lighter(red, 0.15), red), 4) +
                              letter("pebpeb", {0, -4}, {.size = 38, .paint = cream, .outline = 0, .spacing = 5}));
}

// The name is drawn with a pen of its own: a typeface made this fat would clot the marks that tell ペ from ブ.
Svg japaneseTitle() {
    const Shape pe{"M-48 22L-20 -14Q-14 -20 -8 -14L44 40"};
    const Shape bu{"M-44 -30H26Q24 28 -28 46"};
    const auto ring = [](Point centre, Colour colour) {
        return outlined(circle(centre, 19), shaded(colour), 4.5) + outlined(circle(centre, 7), white, 4);
    };
    const auto ticks = [](Point centre, Colour colour) {
        const Shape both{"M-13 -5L-8 8M7 -10L12 3"};
        return at(centre, stroke(both, ink, 20) + stroke(both, lighter(colour, 0.25), 11));
    };
    // These repeat the places of the rings and ticks below, so that sticker() lays its rims under
    // them as well; move both together. With a pen of 28, the white around a ring reaches 6 + 23 =
    // 29 and the ink 32, well outside the ring's own 19.
    const Shape marks = circle({110, 72}, 6) + circle({366, 62}, 6) + Shape{"M236 45L260 43M496 52L520 50"};
    return sticker({{pe, orange, {80, 112}, -5},
                    {bu, yellow, {212, 108}, -2},
                    {pe, green, {334, 102}, 1},
                    {bu, pink, {468, 114}, 4}},
                   28, marks) +
           ring({110, 72}, orange) + ticks({248, 45}, yellow) + ring({366, 62}, green) + ticks({508, 52}, pink) +
           ribbon();
}

/// The name is written alike in both scripts.
Svg chineseTitle() {
    const Shape bu{"M-68 -34V24H-34V-34ZM-10 -40H70M26 -64Q16 -16 -14 12M10 -2V46M10 -2H66V38Q66 46 60 46M38 -18V64"};
    // The creatures come before the lettering and peep out from behind it.
    return crowd({{Star, {58, 146}, 80, -14, Happy}, {Red, {506, 148}, 72, 14, Happy}}) +
           sticker({{bu, orange, {194, 100}, -4}, {bu, yellow, {366, 100}, 4}}, 16) + ribbon();
}

/// One hop: the creature lands flat, stretches as it leaves the ground, and is round at the top.
void drawLoading(Portfolio& portfolio) {
    struct Step {
        double height;
        double stretch;
    };
    // Frames in playing order, as height above the ground and vertical stretch. The last is at
    // rest, ready to lead back into the flat first one.
    constexpr std::array<Step, 8> hop{
        {{0, 0.76}, {0, 0.94}, {20, 1.14}, {38, 1.06}, {45, 0.98}, {39, 1}, {21, 1.08}, {0, 1}}};
    constexpr double ground = 144;
    constexpr double size = 72;

    int number = 0;
    for (const auto [height, stretch] : hop) {
        // The centre is half a body above the origin, so the feet are on it. Scaling then leaves
        // the feet in place instead of sinking them into the ground.
        const Svg body = creature({White, {0, -size / 2}, size, 0, height > 0 ? Happy : Calm});
        portfolio.add(
            fmt::format("image/loading/{}", ++number), {160, 160},
            groundShadow({80, ground}, 48 - height / 3, 0.35) +
                at({80, ground - height}, transformed(fmt::format("scale({:g} {:g})", 1 / stretch, stretch), body)));
    }
}

} // namespace

void drawOpening(Portfolio& portfolio) {
    drawCard(portfolio, "extension/logo/logo_vertical", screen);
    // Width and height are swapped for the sideways card; the emblem is placed from the middle, so
    // it needs no change.
    drawCard(portfolio, "extension/logo/logo_parallel", {screen.height, screen.width});
    portfolio.add("image/screen/top", screen, titleBackdrop());

    const Canvas title{560, 260};
    portfolio.add("image/screen/title", title, japaneseTitle());
    // Both Chinese titles use the same drawing.
    portfolio.add("image/screen/title_zHs", title, chineseTitle());
    portfolio.add("image/screen/title_zHt", title, chineseTitle());

    portfolio.add("image/screen/start", {400, 60},
                  letter("TOUCH TO START", {200, 29},
                         {.size = 40, .paint = vertical(white, cream), .outline = 5, .lip = 3, .spacing = 2}));
    drawLoading(portfolio);
}

} // namespace pebpeb::art::scenes
