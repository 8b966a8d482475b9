/*
 * Draws the home screen and the three views behind the beaker, each as a sum of drawings in which
 * later terms cover earlier ones. An Hour carries the wall, sky and hill colours and a function
 * for the sky, so one window and one room serve day, dusk and night. Order matters inside a room:
 * furniture comes first, a veil in the wall's colours fades it, and what must stay vivid is added
 * after that.
 */
#include "cast.h"
#include "laboratory.h"
#include "ornaments.h"
#include "scenes.h"

namespace pebpeb::art::scenes {
namespace {

using namespace palette;

/// The light of one time of day.
struct Hour {
    Colour wallTop;
    Colour wallBottom;
    Colour skyTop;
    Colour skyBottom;
    Colour hills;
    /// What stands in the sky, around the middle of the window.
    Svg (*heavens)();
};

Svg cloud(Point centre, double scale, Colour colour) {
    return at(centre,
              fill({"M-40 14A15 15 0 0 1 -36 -15A24 24 0 0 1 8 -22A18 18 0 0 1 34 -10A12 12 0 0 1 38 14Z"}, colour),
              scale);
}

// The glow runs to x = -92 - 80 = -172, past the opening's side at -160. The clip in window() cuts
// it there, so a sky may overrun the panes.
Svg sunAndClouds() {
    return glow({-92, -62}, 80, cream) + fill(circle({-92, -62}, 28), lighter(yellow, 0.35)) +
           cloud({84, -56}, 1.05, white) + cloud({-48, -6}, 0.7, white);
}

// The sun's lower edge is at 44 + 46 = 90, below the near hill's crest there. The hills are
// painted after the sky, so the sun looks half set.
Svg sunset() {
    return glow({-60, 44}, 150, cream) + fill(circle({-60, 44}, 46), lighter(yellow, 0.45)) +
           cloud({84, -40}, 1, lighter(pink, 0.45)) + cloud({-84, -66}, 0.7, lighter(pink, 0.3));
}

Svg moonAndStars() {
    return glow({-80, -46}, 96, cream, 0.35) +
           at({-80, -46}, fill({"M6 -36A36 36 0 1 0 34 14A30 30 0 0 1 6 -36Z"}, lighter(yellow, 0.5))) +
           twinkles({{{60, -74}, 12}, {{116, -26}, 9}, {{34, -18}, 7}, {{-132, 16}, 7}, {{-24, -92}, 6}, {{84, 22}, 6}},
                    cream);
}

// The five colours go by position and share one type, so two swapped values would still compile.
constexpr Hour day{{0xbfe6ee}, {0xf3f7dc}, {0x6cc0f7}, {0xe2f6ff}, {0x7ed07f}, sunAndClouds};
constexpr Hour dusk{{0xf3b79c}, {0xffe9bf}, {0xa871c9}, {0xffb25e}, {0xb0668a}, sunset};
constexpr Hour night{{0x4a5296}, {0x8683c0}, {0x141a52}, {0x4258b0}, {0x1f2c66}, moonAndStars};

/// An arched window around the origin. Its sill's top edge is 120 below.
Svg window(const Hour& hour) {
    const Shape opening{"M-160 120V-50Q-160 -120 -90 -120H90Q160 -120 160 -50V120Z"};
    const Svg view = fill(opening, vertical(hour.skyTop, hour.skyBottom)) + hour.heavens() +
                     fill({"M-40 120Q70 10 170 60V120Z"}, mix(hour.hills, hour.skyBottom, 0.45)) +
                     fill({"M-170 74Q-70 40 90 120H-170Z"}, hour.hills);
    // Stroked twice below, 15 wide in ink and then 9 in wood, which leaves 3 of ink on either
    // side.
    const Shape frame = opening + Shape{"M0 -120V120M-160 4H160"};
    // This is the left curtain. The right one is its mirror image about x = 0, which works because
    // the window is centred on the origin. The rod is drawn after both and hides their top edges.
    const Svg curtain = outlined({"M-190 -136H-104Q-112 -30 -166 26Q-150 70 -156 112H-190Z"}, vertical(white, cream)) +
                        stroke({"M-134 -126Q-138 -50 -172 10M-164 -126Q-162 -60 -180 0"}, wood, 2.5, 0.5) +
                        outlined(rectangle({-194, 18, 34, 13}, 6), red);
    return clipped(opening, view) + stroke(frame, ink, 15) + stroke(frame, lighter(wood, 0.45), 9) + curtain +
           transformed("scale(-1 1)", curtain) + outlined(rectangle({-204, -144, 408, 12}, 6), wood) +
           shelf(-200, 200, 120);
}

/// Sinks the furniture into the wall, so that whatever can be tapped stands out in front of it.
Svg haze(const Hour& hour, double opacity) {
    // The veil has the wallpaper's own gradient, so bare wall hardly changes while furniture
    // fades. It covers whatever was added before it: at 0.64, furniture keeps 36% of its colour.
    return fill(rectangle(screen.box()), vertical(hour.wallTop, hour.wallBottom), opacity);
}

Svg sweets() {
    return food(Food::Candy, {-6, 12}, 36) + food(Food::Candy, {6, -12}, 36);
}

Svg panelling(double y, Colour colour) {
    Shape joints;
    // Joints at 32, 96, 160 and so on run down the middles of the wallpaper's stripes, the first
    // of which spans 16 to 48.
    for (double x = 32; x < screen.width; x += 64) joints = joints + line({{x, y}, {x, screen.box().height}});
    return fill(rectangle({0, y, screen.box().width, screen.height - y}), colour) +
           stroke(joints, darker(colour, 0.15), 3) +
           outlined(rectangle({-10, y - 7, screen.width + 20.0, 14}), lighter(colour, 0.5));
}

Svg hub() {
    using enum Kind;
    // A copy, since the first backdrop uses the plain day. Wallpaper and veil both read these wall
    // colours, so they have to agree.
    Hour morning = day;
    morning.wallTop = {0xffe2a0};
    morning.wallBottom = {0xfff4d2};

    // Nothing stands where a button would cut it in half. The presents icon sits on the right shelf and hides the jar.
    const Svg room = wallpaper(morning.wallTop, morning.wallBottom) + panelling(590, Colour{0xa9dcc3}) +
                     at({320, 290}, window(morning)) + shelf(-30, 110, 466) + at({56, 466}, microscope(), 0.9) +
                     shelf(530, 670, 466) + at({570, 466}, jar(red, sweets()), 0.66) + bench(812);
    // Half a body's size below its centre meets the sill at 290 + 120 = 410: White at 376 + 34,
    // Red at 377 + 33.
    const Svg onTheSill = crowd({{Star, {196, 372}, 72, 0, Mood::Happy},
                                 {White, {274, 376}, 68, -4},
                                 {Red, {348, 377}, 66, 4, Mood::Happy},
                                 {Fish, {432, 383}, 90, 0}});
    // The second veil covers the creatures too. They keep 92% of their colour, the furniture 0.76
    // * 0.92, about 70%.
    return room + haze(morning, 0.24) + onTheSill + haze(morning, 0.08);
}

/// The pile covers the lower half, so the window and the lamps stand high, where they stay in sight.
Svg behindTheBeaker(const Hour& hour, const Svg& lampLight) {
    const Svg upperShelf = shelf(-20, 660, 610) + at({110, 610}, testTubes()) + at({230, 610}, roundFlask(violet)) +
                           at({410, 610}, conicalFlask(green)) + at({530, 610}, books());
    // The plant stands on the sill, at 330 + 120 = 450.
    const Svg room = wallpaper(hour.wallTop, hour.wallBottom) + at({320, 330}, window(hour)) +
                     at({196, 450}, pottedPlant(), 0.8) + upperShelf + at({62, 0}, pendantLamp(170, green)) +
                     at({578, 0}, pendantLamp(170, green));
    // The light and the bench come after the veil, so they keep their full strength.
    return room + haze(hour, 0.64) + lampLight + bench(800);
}

// The centres repeat the lamps' x, and lie just below the bulbs at 170 + 46 = 216. Moving a lamp
// means moving its glow.
Svg lampsLit(double opacity) {
    return glow({62, 224}, 130, lighter(yellow, 0.5), opacity) + glow({578, 224}, 130, lighter(yellow, 0.5), opacity);
}

} // namespace

void drawBackdrops(Portfolio& portfolio) {
    portfolio.add("image/screen/home_bg", screen, hub());
    // The empty drawing leaves the lamps unlit by day.
    portfolio.add("image/bg/1", screen, behindTheBeaker(day, {}));
    portfolio.add("image/bg/2", screen, behindTheBeaker(dusk, lampsLit(0.4)));
    portfolio.add("image/bg/3", screen, behindTheBeaker(night, lampsLit(0.55)));
}

} // namespace pebpeb::art::scenes
