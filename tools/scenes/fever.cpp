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
    const Svg cheering = crowd({{Star, {56, 66}, 78, -18, Happy},
                                {Amoeba, {588, 62}, 62, 16, Happy},
                                {Fish, {62, 190}, 100, -16, Happy},
                                {Ice, {172, 200}, 78, -8, Happy},
                                {Bean, {272, 214}, 92, -6, Happy},
                                {RiceBall, {368, 208}, 84, 6, Happy},
                                {Red, {474, 202}, 74, 8, Happy},
                                {White, {576, 186}, 86, 16, Happy}});
    const Svg word = sticker({{"F", yellow, {150, 92}, -9},
                              {"E", yellow, {220, 84}, -5},
                              {"V", yellow, {297, 80}, -1},
                              {"E", yellow, {373, 81}, 3},
                              {"R", yellow, {448, 87}, 7},
                              {"!", yellow, {510, 95}, 12}},
                             {.size = 116, .outline = 6, .lip = 6, .weight = 0.07});
    const Shape edges{"M0 3H640M0 237H640"};
    portfolio.add("image/effect/fever_catinC", canvas,
                  blaze + cheering + word + stroke(edges, ink, 12) + stroke(edges, yellow, 6));
}

} // namespace pebpeb::art::scenes
