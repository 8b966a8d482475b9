// Small icons and tags that stand on their own.

#include "families.h"
#include "icons.h"

namespace pebpeb::art {
namespace {

using namespace palette;

/// Flat, since it cannot be pressed.
Svg tag(Box box, Colour colour, std::string_view word, double size) {
    return outlined(rectangle(box, 12), vertical(lighter(colour, 0.25), colour), 2.5) +
           caption(word, box.centre(), size);
}

/// Drawn, not lettered, so that it needs no typeface and stays centred while the mark somersaults.
Svg exclamation() {
    // The stem starts at -11 and the dot ends at 14.6. The gap between them runs from 3 to 7.4,
    // less whatever the stem's line end takes up.
    return outlined(circle({}, 22), shaded(red)) + gloss({-8, -10}, 7, 0.5) + stroke({"M0 -11L0 3"}, white, 6.5) +
           fill(circle({0, 11}, 3.6), white);
}

} // namespace

void drawMarks(Portfolio& portfolio) {
    // The icon is drawn around the origin, and the scale fits it to the canvas. Icons about 100
    // across need a small one: 0.64 makes the heart about 64 wide. The exclamation mark and the
    // tags are already drawn at their final size, hence 1.
    struct Mark {
        std::string name;
        Canvas canvas;
        Svg icon;
        double scale;
    };
    // In `custom_lv_max` the tag sits 9 below the middle and spans y -12 to 30. The crown, about
    // 30 across around y -19, comes after it and so overlaps its top edge.
    const Mark marks[] = {
        {"heart", {64, 60}, icon::heart(), 0.64},
        {"heart_frame", {64, 60}, dent(icon::heartShape(), cream) + stroke(icon::heartShape(), wood, 4), 0.63},
        {"present_heart", {52, 48}, icon::giftHeart(), 0.5},
        {"icon_diamond", {44, 40}, icon::diamond(), 0.42},
        {"key", {44, 52}, icon::padlock(), 0.48},
        {"clock", {52, 52}, icon::stopwatch(), 0.5},
        {"mark_friend", {40, 32}, icon::friends(), 0.33},
        {"mark_friend_send", {52, 52}, exclamation(), 1},
        {"mark_slv", {36, 32, true}, icon::crown(gold), 0.3},
        {"slv_a", {22, 20}, icon::crown(silver), 0.18},
        {"slv_b", {40, 32}, icon::crown(gold), 0.33},
        {"mission_clear_a", {64, 64}, icon::fivePointedStar(yellow), 0.62},
        {"custom_mark_use", {76, 32}, tag(around({}, 68, 26), green, "SET", 20), 1},
        {"custom_lv_max",
         {96, 68},
         tag(around({0, 9}, 88, 42), gold, "MAX", 28) + at({0, -19}, icon::crown(gold), 0.3),
         1},
    };
    for (const Mark& mark : marks)
        portfolio.add("image/ui/" + mark.name, mark.canvas, at(mark.canvas.centre(), mark.icon, mark.scale));
}

} // namespace pebpeb::art
