// The creatures of tales: ogres, dragons, ghosts and wizards.

#include "cast.h"

namespace pebpeb::art {
namespace {

using namespace palette;

// These are markings for f.body, which lays them on the skin beneath the highlight.
Svg tigerSkin() {
    return patch({"M-44 22Q0 32 44 22V46H-44Z"}, gold) +
           fill({"M-24 25l5 12l3 -11ZM-4 27l4 12l4 -12ZM16 26l3 11l5 -12Z"}, ink);
}

Svg redOgre(const Figure& f) {
    return f.body(Colour{0xe93a36}, tigerSkin()) + both(horn({22, -31}, 23, 24 + 4 * f.swing())) +
           piece(scalloped({0, -32}, 21, 9, 10), Colour{0x5a3428}) + f.face({0, 0}, 1.4, {Eyes::Fierce, Mouth::Fangs});
}

Svg oxOgre(const Figure& f) {
    constexpr Colour hide{0x9c2f3c};
    const Svg horns =
        both(piece({"M18 -32Q40 -30 42 -53Q58 -22 30 -16Z"}, ivory) + leaf({34, -8}, 20, 100 + 10 * f.swing(), hide));
    // The ring goes in before the snout, so that the snout can cover its upper part and the ring
    // seems to hang from the nose. The face has no mouth, since the snout takes that place.
    return horns + f.body(hide, tigerSkin()) + piece(scalloped({0, -35}, 13, 6, 7), coal) +
           f.face({0, -8}, 1.35, {Eyes::Fierce, Mouth::None, true}) + limb(circle({0, 22}, 6), steel, 2) +
           snout({0, 11}, 14, Colour{0xf0a890});
}

Svg thunderOgre(const Figure& f) {
    const Svg cloud = solid(scalloped({0, 23}, 27, 8, 11), Colour{0x9a9cb8});
    return both(lightning({29, -19}, 22, 14 + 10 * f.swing())) + f.body(Colour{0x6cc0f0}) +
           horn({0, -28}, 12, 0, gold) + piece(scalloped({0, -23}, 17, 6, 9), white) + cloud +
           f.face({0, -1}, 1, {Eyes::Fierce, Mouth::Fangs});
}

// Both dragons are built here. Only the eyes and the mouth of features are read, so setting onDark
// has no effect.
Svg dragonIn(const Figure& f, Colour hide, Colour mane, const Face& features) {
    const Svg antlers = both(limb({"M20 -40L32 -63M27 -53L41 -56"}, ivory, 5));
    const Svg ruff = both(piece({"M36 -30L58 -30L50 -16L63 -8L51 2L59 16L42 20Z"}, mane));
    const Svg scales = both(stroke({"M22 -30q5 6 10 0M30 -21q5 6 10 0"}, darker(hide, 0.3), 1.8)) +
                       patch(ellipse({0, 50}, 32, 16), ivory) + inked({"M-24 42H24"}, 1.2);
    const Svg whiskers = both(turned({14, 10}, 7 * f.swing(), limb({"M17 12C34 6 34 32 54 28"}, ivory, 1.8)));
    return antlers + ruff + f.body(hide, scales) +
           piece({"M-13 -44L-8 -58L-2 -51L4 -62L8 -51L14 -55L13 -43Q6 -36 0 -27Q-6 -36 -13 -44Z"}, mane) + whiskers +
           piece(ellipse({0, 14}, 22, 14), lighter(hide, 0.55)) + both(dots({{7, 6}}, 1.8, ink)) +
           f.face({0, -6}, 1.6, {features.eyes, Mouth::None}) + f.mouth({0, 3}, 1.5, features.mouth);
}

Svg dragon(const Figure& f) {
    return dragonIn(f, Colour{0x3fb870}, orange, {Eyes::Fierce, Mouth::Fangs});
}

Svg sageDragon(const Figure& f) {
    const Svg beard = piece({"M-14 25Q0 31 14 25Q14 48 0 62Q-14 48 -14 25Z"}, white);
    // Only the glow pulses, between 20 and 24; the pearl keeps its radius of 11.
    const Svg pearl =
        glow({42, 40}, 22 + 2 * f.swing(), yellow) + solid(circle({42, 40}, 11), gold) + gloss({38, 36}, 4);
    // The beard can be laid over the finished dragon because it starts at y = 25, just below the
    // laughing mouth, whose opening ends at 3 + 14.5 * 1.5 = 24.75.
    return dragonIn(f, Colour{0xa9c4f8}, white, {Eyes::Sleepy, Mouth::Cat}) + beard +
           piece(scalloped({-38, 42}, 17, 8, 8), Colour{0xf0dcff}) + pearl;
}

// Nothing here uses the swing, so only the expression changes from frame to frame.
Svg ghost(const Figure& f) {
    const Shape sheet{"M-38 8C-38 -50 36 -50 39 6Q42 18 39 28Q32 22 26 32Q19 40 13 30Q6 41 -1 31Q-9 41 -16 31Q-24 39 "
                      "-29 28Q-36 31 -41 26Q-37 18 -38 8Z"};
    const Svg wisp =
        piece({"M0 8C-10 8 -8 -4 -2 -7Q2 -10 1 -15C10 -6 10 8 0 8Z"}, Colour{0x7cd0ff}) + dots({{0, 3}}, 3, white);
    return solid(sheet, vertical(white, Colour{0xd4ccff})) +
           piece(polygon({{0, -42}, {12, -23}, {-12, -23}}, 2), white) +
           both(inked({"M25 12q-9 2 -8 10q6 1 10 -3"}, 1.8)) + at({42, -27}, wisp) +
           f.face({0, -6}, 1.2, {.mouth = Mouth::Pout});
}

Svg wizard(const Figure& f) {
    constexpr Colour cloth{0x6a4cc8};
    const Svg robe =
        solid({"M-20 24H20Q31 34 28 44Q20 56 0 56T-28 44Q-31 34 -20 24Z"}, cloth, fill(star({0, 46}, 5, 6, 3), yellow));
    const Svg hat = solid({"M-21 -2Q-12 -28 -4 -44Q4 -54 16 -42Q8 -42 8 -34L21 -2Z"}, cloth,
                          band(-12, -6, gold) + fill(star({0, -23}, 5, 6, 3), yellow)) +
                    piece(ellipse({0, -1}, 32, 6), cloth);
    // The wand turns about its lower end, so the star at its tip sweeps the widest path. The angle
    // runs from -10 to 2.
    const Svg wand = turned({26, 42}, -4 + 6 * f.swing(),
                            limb({"M26 42L32 22"}, bark, 2) + piece(star({32, 18}, 5, 7.5, 3.6, 1), yellow));
    return robe + solid(ellipse({0, 17}, 25, 21), yellow) + hat + wand + f.face({0, 17}, 0.92, {.eyes = Eyes::Starry});
}

Svg alien(const Figure& f) {
    constexpr Colour skin{0x8fe070};
    const Svg aerials = both(
        turned({12, -30}, 9 * f.swing(), limb({"M12 -28L20 -40"}, skin, 2.4) + piece(circle({21, -41}, 4.5), pink)));
    const Svg legs = both(limb({"M18 12Q20 32 30 27"}, skin, 6) + limb({"M6 14Q5 34 13 34"}, skin, 6));
    // The pupil moves up to 2 units to either side. With its radius of 3.4 it reaches 5.4 from the
    // middle, inside the white of radius 7.
    const Svg thirdEye = patch(circle({0, -21}, 7), white) + dots({{2 * f.swing(), -21}}, 3.4, navy);
    return aerials + legs +
           solid({"M-35 -6C-35 -45 35 -45 35 -6C35 14 16 22 0 22S-35 14 -35 -6Z"}, skin, gloss({-20, -22}, 6)) +
           thirdEye + f.face({0, -2}, 1.2, {Eyes::Starry, Mouth::Pout});
}

Svg mummy(const Figure& f) {
    constexpr Colour linen{0xeadfc2};
    const Svg wraps = stroke({"M-48 -26L46 -18M-30 -34L46 -27M-48 16L46 24M-48 28L46 14M-10 34L46 29M-48 -16L0 -22"},
                             Colour{0xa8966e}, 1.8) +
                      patch({"M-50 -11L50 -15V8L-50 12Z"}, Colour{0x2f7562});
    Svg plates;
    // The plates are 18 wide and 23 apart, which leaves gaps of 5. They come before the body, so
    // that it can cover their flat feet at y = -30.
    for (const double x : {-24, -1, 22}) plates += piece(polygon({{x - 9, -30}, {x, -45}, {x + 9, -30}}, 3), orange);
    // The face is set for a dark skin although the linen is pale, because the eyes fall on the
    // dark band that wraps leave across the middle.
    return plates + piece({"M40 16Q52 14 54 26Q55 33 61 34L56 41Q47 38 46 28Q45 24 40 25Z"}, linen) +
           solid(f.shape(13), linen, wraps) + f.face({-1, -3}, 1.25, {.mouth = Mouth::None, .onDark = true});
}

Svg stitchedMonster(const Figure& f) {
    const Svg bolts = both(piece(rectangle({36, 4, 10, 8}), steel) + piece(rectangle({45, 0, 6, 16}, 2), steel));
    const Svg hair =
        patch({"M-44 -44H44V-16L32 -21L26 -15L18 -23L9 -17L0 -24L-9 -17L-18 -23L-26 -15L-32 -21L-44 -16Z"}, coal);
    const Svg scar = inked({"M12 32L32 18M16 25l5 6M22 21l5 6M27 17l5 6"}, 1.6) +
                     turned({}, 40, patch(rectangle({-30, 27, 60, 8}), Colour{0xeadfc2}));
    // Hair and scar are markings on the body, while the bolts go behind it and the lightning in
    // front. The lightning's size runs from 13 to 21.
    return bolts + f.body(Colour{0x9cc48c}, hair + scar) + f.face({0, 0}, 1.35, {Eyes::Sleepy, Mouth::Teeth}) +
           both(lightning({46, -14}, 17 + 4 * f.swing(), 12));
}

Svg angel(const Figure& f) {
    // The angle runs from -11 to 3 about the wing's root. The finished wing is mirrored
    // afterwards, so the two beat together.
    const Svg wing = turned({34, 6}, -4 - 7 * f.swing(),
                            piece({"M32 0Q38 -22 52 -24Q56 -12 51 -6Q55 2 48 6Q50 16 34 16Z"}, white) +
                                stroke({"M41 -2L50 -7M41 7L47 6"}, Colour{0xa8c4e8}, 1.4));
    const Svg hair = patch(scalloped({0, -36}, 34, 16, 12), Colour{0xffe07a}) +
                     patch({"M-40 24Q0 38 40 24V44H-40Z"}, Colour{0xdcefff});
    return both(wing) + f.body(Colour{0xfff0e4}, hair) + limb(ellipse({0, -47}, 18, 4.5), yellow, 3) +
           f.face({0, 3}, 1.35, {.eyes = Eyes::Lashes});
}

Svg demonKing(const Figure& f) {
    constexpr Colour hide{0x59368c};
    const Svg wings =
        both(turned({44, 8}, -5 * f.swing(), piece({"M40 -8L62 -26Q70 -2 66 22Q60 14 55 24Q50 16 42 26Z"}, crimson)));
    const Svg horns = both(piece({"M22 -42Q42 -44 42 -66Q62 -40 38 -26Z"}, ivory));
    const Svg crown = piece({"M-17 -42L-21 -62L-9 -53L0 -67L9 -53L21 -62L17 -42Q0 -38 -17 -42Z"}, gold) +
                      patch(circle({0, -48}, 3.6), crimson);
    // The gold trim repeats the cloak's upper edge 4 units lower, so the line lies on the cloth.
    const Svg cloak = patch({"M-54 14Q-24 24 0 38Q24 24 54 14V56H-54Z"}, coal) +
                      stroke({"M-54 18Q-24 28 0 42Q24 28 54 18"}, gold, 2.4);
    // Wings and horns come before the body so that it hides their roots. The crown and the star
    // come after it and lie on top.
    return wings + horns + f.body(hide, cloak) + crown + piece(star({0, 40}, 4, 9, 6), crimson) +
           f.face({0, -5}, 1.7, {Eyes::Fierce, Mouth::Fangs, true});
}

} // namespace

std::vector<Portrait> legends() {
    return {{11, redOgre},    {29, thunderOgre}, {30, dragon}, {35, ghost},           {41, wizard}, {56, oxOgre},
            {75, sageDragon}, {85, alien},       {97, mummy},  {98, stitchedMonster}, {99, angel},  {100, demonKing}};
}

} // namespace pebpeb::art
