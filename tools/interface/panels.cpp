// Windows, and the plates on which the game lays its numbers.

#include "families.h"
#include "icons.h"

namespace pebpeb::art {
namespace {

using namespace palette;

/// The level stands in the medal. Up to 19 small crowns stand on the studs, and the big ones below them.
Svg proficiencyPlate() {
    const Point level{64, 70};
    const Colour velvet{0x7c2a4a};
    Shape studs;
    // Nineteen studs, from x 152 to 548, stay within the well, which spans 124 to 568. They are
    // joined into one shape and filled together.
    for (int crown = 1; crown < 20; ++crown) studs = studs + circle({130.0 + 22 * crown, 37}, 3);
    // The medal spans x 10 to 118, so it overhangs the board's left edge at 50 but stops short of
    // the long well. The crown comes last because it sits across the medal's top edge at y 22.5.
    return board({50, 6, 530, 114}, 24) + well({124, 20, 444, 86}, 14, velvet) + fill(studs, lighter(velvet, 0.25)) +
           outlined(rectangle(around(level, 108, 95), 48), shaded(gold)) + well(around(level, 92, 79), 40) +
           at({level.x, 21}, icon::crown(gold), 0.44);
}

Svg comboBurst() {
    // The outer radius of 56 would be too tall for the canvas of 96. Flattened to 0.8 it reaches
    // 44.8 above and below the middle. The word is added outside the stretching, so its letters
    // keep their proportions.
    const Shape burst = star({}, 12, 56, 45, 3);
    return at({60, 48},
              stretched(1, 0.8, outlined(burst, shaded(red)) + fill(circle({}, 39), darker(red, 0.3), 0.35))) +
           caption("COMBO", {61, 25}, 17);
}

} // namespace

void drawPanels(Portfolio& portfolio) {
    const auto add = [&](const std::string& name, Canvas canvas, const Svg& content) {
        portfolio.add("image/ui/" + name, canvas, content);
    };
    const Canvas popup{500, 360};
    const Canvas tallPopup{520, 420};
    const Canvas hearts{620, 96};
    const Canvas identity{210, 84};
    add("window_shop_pop", popup, window(popup.box()));
    add("widow_etc", tallPopup, window(tallPopup.box()));
    add("heart_base", hearts, plate(hearts.box(), 48) + stitches(rectangle({11, 10, 598, 71}, 36), sand, 2));
    add("friend_id", identity, plate(identity.box(), 18) + legend("ID", {105, 18}, 17, darker(wood, 0.25)));
    // The legend keeps to the top of the well, which leaves the space below it free.
    add("field_score", {360, 84}, well({3, 3, 354, 76}, 24) + legend("SCORE", {180, 17}, 16, gold));
    add("diamond_frame", {180, 56}, well({14, 5, 163, 45}, 23) + at({25, 29}, icon::diamond(), 0.47));
    add("slv_base", {580, 120}, proficiencyPlate());
    add("combo_base", {120, 96}, comboBurst());
    add("ranking_scrollbar", {12, 100}, outlined(rectangle({2, 2.5, 8, 95}, 4), orange, 2));
}

} // namespace pebpeb::art
