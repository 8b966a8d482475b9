/*
 * Draws nine help pictures, image/help/1 to image/help/9. drawTips calls the scene functions in
 * turn, puts what each returns into a wooden frame and adds it to the portfolio. A scene joins its
 * parts with +, and later parts are painted over earlier ones, so the order of the terms decides
 * what hides what. The scenes share helpers that fade the creatures to ignore, light up those that
 * matter and mark taps and steps.
 */
#include "art/lettering.h"
#include "cast.h"
#include "ornaments.h"
#include "scenes.h"

#include <fmt/core.h>

namespace pebpeb::art::scenes {
namespace {

using namespace palette;
using enum Kind;
using enum Mood;

constexpr Canvas card{400, 260};

// Scenes use the coordinates of the whole card, and whatever leaves the window is cut off: the
// inset of 13 leaves x from 13 to 387 and y from 13 to 247. The ink line comes last and covers the
// cut edge.
Svg framed(const Svg& scene) {
    const Shape window = rectangle(card.box().inset(13), 18);
    return outlined(rectangle(card.box().inset(3), 27), vertical(lighter(wood, 0.35), wood), 4) +
           fill(window, vertical(Colour{0xd4f0f5}, cream)) + clipped(window, scene) + stroke(window, ink, 3);
}

/// A hand whose finger touches the point, coming from the lower right.
Svg tap(Point point) {
    // The origin lies just inside the fingertip: the arc of radius 7 round (0, 4) peaks at y = -3.
    // The turn of -32 below therefore pivots on the touched point and swings the wrist to the
    // lower right.
    const Shape hand{"M-7 4A7 7 0 0 1 7 4V24Q14 18 19 27Q27 23 30 32Q39 30 39 41V52Q39 64 31 70H2Q-8 62 -20 44"
                     "Q-23 35 -15 34Q-11 35 -7 42Z"};
    const Svg glove = outlined(hand, vertical(white, Colour{0xe6ecf5}), 3.5) +
                      stroke({"M7 24V36M19 27V38M30 32V40"}, ink, 2.5) +
                      outlined(rectangle({-2, 67, 37, 12}, 5), red, 3.5);
    return stroke(circle(point, 14), white, 8) + stroke(circle(point, 14), orange, 4) + at(point, glove, 0.9, -32);
}

/// Marks what the tip is about.
Svg spotlit(const Pose& pose) {
    return glow(pose.centre, pose.size * 0.95, yellow) + creature(pose);
}

/// Creatures that the tip leaves alone.
Svg bystanders(std::initializer_list<Pose> poses) {
    return faded(0.4, crowd(poses));
}

Svg caption(std::string_view text, Point centre, double size, Colour colour = yellow) {
    return letter(text, centre,
                  {.size = size, .paint = vertical(lighter(colour, 0.6), colour), .outline = 4, .lip = 2});
}

/// The number of a step in a row of taps.
Svg step(std::string_view number, Point centre) {
    return outlined(circle(centre, 17), shaded(red)) + letter(number, centre, {.size = 24, .outline = 0});
}

Svg leadsTo(Point centre, double degrees = 90) {
    return arrow(centre, 46, degrees);
}

// Expects a share from 0 to 1. A box 114 wide has room for 104 inside its margins, and a share of
// 0.75 fills 78 of that. The highlight is 12 shorter than the level, so the level has to be wider
// than 12.
Svg gauge(Box box, double share) {
    Box level = box.inset(5);
    level.width *= share;
    return outlined(rectangle(box, 12), darker(red, 0.7)) +
           fill(rectangle(level, 8), linear({{0, orange}, {1, yellow}}, {0, 0}, {1, 0})) +
           fill(rectangle({level.x + 6, level.y + 3, level.width - 12, 4}, 2), white, 0.5);
}

Svg collecting() {
    return bystanders({{Ice, {56, 210}, 70, -8},
                       {Moss, {132, 222}, 76},
                       {Star, {260, 210}, 68, 10},
                       {White, {342, 212}, 66}}) +
           dotted({"M128 104Q146 56 222 72"}, orange, 7) + spotlit({Red, {120, 156}, 76}) + tap({152, 158}) +
           spotlit({Red, {268, 82}, 72, 14, Happy}) + caption("+10", {342, 126}, 36) +
           twinkles({{{332, 46}, 14}, {{214, 36}, 9}}, orange);
}

Svg combo() {
    return bystanders(
               {{Red, {136, 222}, 64, -8}, {Ice, {262, 226}, 68, 8}, {White, {50, 236}, 60}, {Star, {356, 234}, 66}}) +
           spotlit({Fish, {76, 156}, 86, -6, Happy}) + spotlit({Fish, {200, 156}, 86, 0, Happy}) +
           spotlit({Fish, {320, 156}, 86, 6, Happy}) + step("1", {66, 104}) + step("2", {190, 104}) +
           step("3", {310, 104}) + caption("COMBO!", {200, 50}, 46) + tap({322, 172});
}

Svg fever() {
    return sunburst({84, 166}, 330, 12, orange, 0.5) +
           twinkles({{{46, 50}, 16}, {{356, 104}, 14}, {{250, 216}, 12}, {{348, 42}, 10}}, orange) +
           gauge({110, 146, 258, 40}, 1) + glow({84, 166}, 84, yellow) + feverButton({84, 166}, 104) + tap({112, 172}) +
           caption("FEVER!", {200, 66}, 62, orange) + caption("MAX", {300, 166}, 30, cream);
}

Svg stone() {
    const Point centre{200, 126};
    // Kept apart so that every beam lies beneath all four creatures. The stone and its glow come
    // later still and cover the point where the beams meet.
    Svg beams;
    Svg chosen;
    // Naming Point once gives the list its element type, which bare braces alone could not.
    for (const Point place : {Point{66, 72}, {330, 68}, {84, 196}, {334, 192}}) {
        beams += dotted(line({centre, place}), violet, 8);
        chosen += spotlit({Star, place, 74, 0, Happy});
    }
    return bystanders({{Red, {156, 50}, 52, -8},
                       {Fish, {246, 46}, 62, 8},
                       {White, {160, 216}, 54},
                       {Ice, {40, 136}, 48},
                       {Red, {364, 132}, 46}}) +
           beams + chosen + glow(centre, 80, white) + rainbowStone(centre, 100) + tap({216, 146});
}

Svg fireworks() {
    // An orb is made to shine in the beaker, and needs a darker halo on the pale card.
    const auto orb = [](Point place, double size) { return glow(place, size * 0.7, red) + feverOrb(place, size); };
    const Point centre{124, 130};
    // The creatures stay within the ring of 104: Ice, the farthest out, is about 78 from the
    // centre. The orbs follow the dotted curve towards the gauge and grow from 44 to 56 on the
    // way.
    return fill(circle(centre, 104), orange, 0.18) + sunburst(centre, 120, 12, orange, 0.9) +
           dotted(circle(centre, 104), orange, 6) +
           crowd({{Fish, {62, 96}, 56, -14, Happy},
                  {Ice, {176, 72}, 50, 12, Happy},
                  {White, {72, 182}, 48, -10, Happy},
                  {Star, {196, 142}, 54, 14, Happy}}) +
           spotlit({Fireworks, centre, 72}) + tap({140, 160}) + dotted({"M226 80Q320 50 322 170"}, orange, 5) +
           orb({256, 74}, 44) + orb({300, 94}, 50) + orb({320, 144}, 56) + gauge({262, 190, 114, 30}, 0.75) +
           feverButton({262, 204}, 54);
}

Svg growing() {
    // Centre plus half the size gives 195 for each creature (173 + 22, 159 + 36, 128 + 67), so
    // they stand on one line, just above the shadows at 196. A changed size needs a changed
    // centre.
    return groundShadow({52, 196}, 30) + groundShadow({152, 196}, 46) + groundShadow({302, 196}, 80) +
           crowd({{White, {52, 173}, 44}, {White, {152, 159}, 72}}) + spotlit({White, {302, 128}, 134, 0, Happy}) +
           leadsTo({92, 124}, 60) + leadsTo({204, 96}, 60) + caption("1", {52, 220}, 26) +
           caption("5", {152, 220}, 30) + caption("10", {302, 218}, 38) + caption("COMBO", {100, 50}, 36);
}

Svg feeding() {
    return glow({68, 112}, 62, yellow) + food(Food::Meat, {68, 112}, 78) + tap({84, 140}) + step("1", {66, 52}) +
           leadsTo({130, 112}) + spotlit({Red, {194, 116}, 64}) + tap({210, 146}) + step("2", {194, 48}) +
           glow({328, 126}, 110, yellow) + leadsTo({256, 112}) +
           crowd(
               {{Red, {330, 66}, 52, 10, Happy}, {Red, {310, 128}, 52, -10, Happy}, {Red, {346, 176}, 52, 12, Happy}}) +
           caption("ALL", {326, 222}, 30);
}

/// Two things that turn into a new creature when they are tapped in this order.
Svg recipe(const Svg& first, const Svg& second, Kind result) {
    // Both ingredients are moved into place with at, so callers draw them around the origin.
    const Point centre{292, 132};
    return sunburst(centre, 170, 12, yellow, 0.9) + step("1", {42, 72}) + at({106, 72}, first) + step("2", {42, 196}) +
           at({106, 196}, second) + caption("+", {106, 126}, 44, green) + arrow({184, 132}, 64, 90) +
           spotlit({result, centre, 118, 0, Happy}) +
           twinkles({{{356, 50}, 17}, {{226, 56}, 11}, {{360, 210}, 12}, {{232, 212}, 14}}, orange);
}

Svg evolution() {
    return recipe(food(Food::Leaf, {}, 74), creature({White, {0, 6}, 66}), WhiteFedOnLeaf);
}

Svg mutation() {
    return recipe(creature({Star, {0, -4}, 76}), creature({Red, {0, 4}, 64}), StarAndRed);
}

} // namespace

void drawTips(Portfolio& portfolio) {
    int number = 0;
    // The place in this list becomes the number in the file name, so inserting a scene renumbers
    // those after it. The functions need the same signature, as the list holds pointers of one
    // type.
    for (const auto scene : {collecting, combo, fever, stone, fireworks, growing, feeding, evolution, mutation})
        portfolio.add(fmt::format("image/help/{}", ++number), card, framed(scene()));
}

} // namespace pebpeb::art::scenes
