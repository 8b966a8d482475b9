/*
 * Paints the fever banner from back to front: a blaze, a cheering crowd, the lettering and two
 * edge lines. The letters are pen strokes handed to sticker(), which gives them their rims.
 */
#include "cast.h"
#include "ornaments.h"
#include "scenes.h"

namespace pebpeb::art::scenes {

void drawFeverCutIn(Portfolio& portfolio) {
    using namespace palette;
    using enum Kind;
    using enum Mood;
    const Canvas canvas{640, 240};

    const Svg blaze = fill(rectangle(canvas.box()), radial({{0, yellow}, {0.5, orange}, {1, red}}, {0.5, 0.5}, 0.7)) +
                      sunburst(canvas.centre(), 480, 20, cream, 0.5) + confetti(canvas.box(), 46);
    const Svg cheering = crowd({{Star, {54, 66}, 70, -18, Happy},
                                {Amoeba, {588, 62}, 62, 16, Happy},
                                {Fish, {72, 184}, 104, -16, Happy},
                                {Ice, {180, 194}, 72, -8, Happy},
                                {Bean, {272, 194}, 88, -24, Happy},
                                {RiceBall, {368, 190}, 78, 6, Happy},
                                {Red, {472, 198}, 66, 8, Happy},
                                {White, {576, 184}, 84, 16, Happy}});
    const Shape e{"M18 -36H-18V36H18M-18 0H12"};
    // The centres rise from y = 92 to 80 and fall back to 94 while the tilt goes from -8 to 10
    // degrees, which bends the word into an arch.
    const Svg word = sticker({{{"M20 -36H-16V36M-16 0H12"}, yellow, {144, 92}, -8},
                              {e, yellow, {216, 84}, -5},
                              {{"M-25 -36L0 36L25 -36"}, yellow, {294, 80}, -1},
                              {e, yellow, {374, 81}, 3},
                              {{"M-18 36V-36H0A19 19 0 0 1 0 2H-18M0 2L20 36"}, yellow, {448, 86}, 6},
                              {{"M2 -38L0 4M-1 36V37"}, yellow, {510, 94}, 10}},
                             22);
    // Ink 12 wide around y = 3 reaches down to 9, and yellow 6 wide covers 0 to 6, so a 3 pixel
    // ink line remains on the inner side. The numbers repeat the canvas size and must change with
    // it.
    const Shape edges{"M0 3H640M0 237H640"};
    portfolio.add("image/effect/fever_catinC", canvas,
                  blaze + cheering + word + stroke(edges, ink, 12) + stroke(edges, yellow, 6));
}

} // namespace pebpeb::art::scenes
