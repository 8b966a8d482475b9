/*
 * Draws the 88 by 88 icons for the empty slot, the equipment and the start items. drawUpgrades
 * takes the numbers from the catalogue, and iconOf picks a design from the data of each piece or
 * item. Most designs stack a coloured tile, a target from portrait and a sign in the lower right
 * corner.
 */
#include "cast.h"
#include "catalogue/custom_equip_data.h"
#include "catalogue/custom_item_data.h"
#include "ornaments.h"
#include "scenes.h"

#include <fmt/core.h>

namespace pebpeb::art::scenes {
namespace {

using namespace palette;

constexpr Canvas icon{88, 88};
// Five units shorter than the base of the tile, which ends at 85 instead of 80, so a darker edge
// shows below the face.
constexpr Box face{3, 3, 82, 77};
constexpr double corner = 18;
/// Up and to the left of the middle, which leaves the lower right corner to the badge.
constexpr Point subject{40, 40};
constexpr Point badge{66, 63};

Svg tile(Colour colour) {
    return outlined(rectangle(icon.box().inset(3), corner), darker(colour, 0.25)) +
           fill(rectangle(face.inset(1.5), corner - 1.5),
                radial({{0.4, lighter(colour, 0.88)}, {1, colour}}, {0.45, 0.45}, 0.72));
}

Svg emptySlot() {
    return outlined(rectangle(icon.box().inset(3), corner), vertical(darker(wood, 0.5), darker(wood, 0.2))) +
           dotted(rectangle(icon.box().inset(15), 10), lighter(wood, 0.4), 4.43);
}

Svg appearsMore(const Svg& target) {
    return tile(lighter(green, 0.3)) + target + arrow(badge, 37);
}

Svg scoresMore(const Svg& target) {
    const Shape shape = star(badge, 5, 19, 9.5, 2.5);
    return tile(violet) + target + stroke(shape, white, 6.5) + outlined(shape, shaded(yellow), 2.5);
}

Svg plusBadge() {
    return fill(circle(badge, 16), white) + outlined(circle(badge, 13), shaded(green), 2.5) +
           at(badge, stroke({"M-6.5 0H6.5M0 -6.5V6.5"}, white, 4.5));
}

Svg longerRound() {
    return tile(pink) + stopwatch({41, 41}, 68) + plusBadge();
}

Svg soonerFever() {
    const Svg gauge = outlined(rectangle({11, 59, 50, 15}, 7), darker(red, 0.7)) +
                      fill(rectangle({14, 62, 36, 9}, 4.5), linear({{0, yellow}, {1, orange}}, {0, 0}, {1, 0}));
    return tile(pink) + feverButton({40, 33}, 52) + gauge + arrow(badge, 37);
}

Svg forOneRound(const Svg& target) {
    // There is no badge here, so the target moves from (40, 40) to (44, 42), close to the middle
    // of the face.
    return tile(lighter(blue, 0.2)) + at({4, 2}, target);
}

Svg forEveryRound(const Svg& target) {
    const Shape infinity{"M0 0C-5 -9 -16 -8 -16 0S-5 9 0 0S16 -8 16 0S5 9 0 0Z"};
    return tile(Colour{0xffbe1f}) + twinkles({{{72, 17}, 9}, {{15, 66}, 7}}, white) + target +
           at({60, 66}, stroke(infinity, ink, 10.5) + stroke(infinity, white, 4.5));
}

// Codes below stoneCode are negated to get the Food value, so -2 would stand for food 2; codes
// above it are the Kind itself. The mood affects creatures only.
Svg portrait(SpawnCode code, Mood mood = Mood::Calm) {
    if (code == stoneCode) return rainbowStone(subject, 64);
    if (code < stoneCode) return food(Food{-code}, subject, 58);
    return creature({Kind{code}, {subject.x, subject.y + 2}, 53, 0, mood});
}

Svg iconOf(const CustomEquipData& piece) {
    // caseNo is read only for the two effects that have a target. An effect without a case of its
    // own ends up as the empty slot.
    switch (piece.effectCase) {
    case EquipEffect::pebAppear: return appearsMore(portrait(piece.caseNo.value()));
    case EquipEffect::pebScore: return scoresMore(portrait(piece.caseNo.value(), Mood::Happy));
    case EquipEffect::addTimer: return longerRound();
    case EquipEffect::feverGauge: return soonerFever();
    case EquipEffect::none: break;
    }
    return emptySlot();
}

Svg iconOf(const CustomItemData& item) {
    const Svg target = portrait(item.caseNo.value());
    // A price of exactly 0 selects the design with the loop sign.
    return item.usePriceAt(1) == 0 ? forEveryRound(target) : forOneRound(target);
}

} // namespace

void drawUpgrades(Portfolio& portfolio) {
    // Equipment shares this naming scheme, so its numbers must not include 0. The "i" keeps an
    // item apart from equipment of the same number.
    portfolio.add("image/custom/0", icon, emptySlot());
    for (const int no : getCustomEquipData(displayOrder))
        portfolio.add(fmt::format("image/custom/{}", no), icon, iconOf(getCustomEquipData(no)));
    for (const int no : getCustomItemData(displayOrder))
        portfolio.add(fmt::format("image/custom/i{}", no), icon, iconOf(getCustomItemData(no)));
}

} // namespace pebpeb::art::scenes
