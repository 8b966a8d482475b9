// Pictures as large as the screen, or larger.

#include "families.h"
#include "icons.h"

namespace pebpeb::art {
namespace {

using namespace palette;

constexpr Canvas screen{640, 960};

/// The motif in staggered rows, tilted one way and then the other.
Svg scattered(Box box, const Shape& motif, double scale, double pitch, Colour colour, double opacity) {
    Svg pattern;
    for (int row = 0; row * pitch / 2 < box.height + pitch / 2; ++row)
        for (double x = row % 2 * pitch / 2; x < box.width + pitch / 2; x += pitch)
            pattern +=
                at({box.x + x, box.y + row * pitch / 2}, fill(motif, colour, opacity), scale, row % 2 == 0 ? -14 : 14);
    return pattern;
}

Svg wallpaper(Colour colour, const Shape& motif) {
    return fill(rectangle(screen.box()), vertical(lighter(colour, 0.8), lighter(colour, 0.45))) +
           scattered(screen.box(), motif, 0.34, 120, white, 0.4);
}

/// What a window shows beside the screen when their shapes differ.
Svg surround(Canvas canvas) {
    // A pixel wider all round than the screen, or smooth scaling would draw its rim into the picture.
    const Box hole = around(canvas.centre(), 320, 480).inset(-1);
    const Colour wall{0x3d5c63};
    return clipped(rectangle(canvas.box()) + rectangle(hole),
                   fill(rectangle(canvas.box()), radial({{0.3, wall}, {1, mix(wall, Colour{0x16222c}, 0.6)}})) +
                       scattered(canvas.box(), icon::flaskShape(), 0.26, 80, white, 0.06) +
                       outlined(rectangle(hole.inset(-9), 7), vertical(lighter(wood, 0.2), darker(wood, 0.1)), 2) +
                       stroke(rectangle(hole), ink, 3));
}

Svg curtain(Canvas canvas) {
    const Colour velvet{0xa82438};
    const Paint fold =
        linear({{0, darker(velvet, 0.5)}, {0.35, lighter(velvet, 0.04)}, {0.6, velvet}, {1, darker(velvet, 0.5)}},
               {0, 0}, {1, 0});
    Svg cloth = fill(rectangle(canvas.box()), darker(velvet, 0.5));
    double x = 0;
    for (const double width : {62, 78, 58, 72, 70, 70, 72, 58, 78, 62}) {
        cloth += fill(rectangle({x, 0, width, canvas.box().height}), fold);
        x += width;
    }
    cloth += fill(rectangle(canvas.box()), radial({{0.4, ink, 0}, {1, Colour{0x24040c}, 0.55}}, {0.5, 0.4}, 0.8));

    const Shape swag{"M0 -10V40C30 96 106 96 136 40V-10Z"};
    for (double left = 0; left < canvas.width; left += 136)
        cloth += at({left, 0}, at({0, 9}, fill(swag, Colour{0x24040c}, 0.35)) +
                                   fill(swag, vertical(darker(velvet, 0.3), lighter(velvet, 0.06))) +
                                   stroke(Shape{"M8 26C40 68 96 68 128 26"}, darker(velvet, 0.4), 3) +
                                   stroke(Shape{"M0 40C30 96 106 96 136 40"}, gold, 5));

    // The hem shows while the curtain falls, and ends up below the screen.
    const Box hem{-10, canvas.height - 27.0, canvas.width + 20.0, 25};
    return cloth + outlined(rectangle(hem), vertical(gold, darker(gold, 0.3))) +
           stitches(line({{0, hem.y + 10}, {hem.width, hem.y + 10}}), cream, 3);
}

Svg listBacking(Canvas canvas) {
    // It keeps clear of the count of friends, which ends on its left edge.
    const Box sheet{8, -20, canvas.width - 11.0, canvas.height + 40.0};
    return outlined(rectangle(sheet), wood) + outlined(rectangle(sheet.inset(7)), lighter(sand, 0.35), 1.5);
}

} // namespace

void drawBackdrops(Portfolio& portfolio) {
    const Canvas frame{1280, 960};
    const Canvas stage{680, 1020};
    const Canvas list{400, 960};
    const Canvas blank{8, 8};
    portfolio.add("image/frame", frame, surround(frame));
    portfolio.add("image/ui/curtain", stage, curtain(stage));
    portfolio.add("image/ui/friend_back", screen, wallpaper(pink, icon::heartShape()));
    portfolio.add("image/ui/ranking_back", screen, wallpaper(violet, star({}, 5, 54, 27, 9)));
    portfolio.add("image/ui/present_base", screen, wallpaper(mix(sand, gold, 0.4), icon::heartShape()));
    portfolio.add("image/ui/ranking_base_modeA", list, listBacking(list));
    portfolio.add("image/ui/white", blank, fill(rectangle(blank.box()), white));
}

} // namespace pebpeb::art
