#include "cast.h"
#include "ornaments.h"
#include "scenes.h"

#include <fmt/core.h>

namespace pebpeb::art::scenes {
namespace {

using namespace palette;

constexpr Canvas icon{88, 88};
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
    return tile(lighter(green, 0.3)) + target + at(badge, arrow(orange), 0.8);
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
    const Svg stopwatch = outlined(rectangle({-7, -35, 14, 10}, 3), yellow) + outlined(circle({}, 26), shaded(red)) +
                          outlined(circle({}, 19), white, 2) + fill({"M0 0V-18A18 18 0 0 1 15.6 9Z"}, yellow) +
                          stroke({"M0 -13V0L9 5"}, ink, 3.5);
    return tile(pink) + at({41, 46}, stopwatch) + plusBadge();
}

Svg soonerFever() {
    const Svg gauge = outlined(rectangle({11, 59, 50, 15}, 7), darker(red, 0.7)) +
                      fill(rectangle({14, 62, 36, 9}, 4.5), linear({{0, yellow}, {1, orange}}, {0, 0}, {1, 0}));
    return tile(pink) + feverButton({40, 33}, 52) + gauge + at(badge, arrow(orange), 0.8);
}

Svg forOneRound(const Svg& target) {
    return tile(lighter(blue, 0.2)) + at({4, 2}, target);
}

Svg forEveryRound(const Svg& target) {
    const Shape infinity{"M0 0C-5 -9 -16 -8 -16 0S-5 9 0 0S16 -8 16 0S5 9 0 0Z"};
    return tile(Colour{0xffbe1f}) + twinkles({{{72, 17}, 9}, {{15, 66}, 7}}, white) + target +
           at({60, 66}, stroke(infinity, ink, 10.5) + stroke(infinity, white, 4.5));
}

Svg portrait(Kind kind, Mood mood) {
    return creature({kind, {subject.x, subject.y + 2}, 53, 0, mood});
}

/// In the catalogue's order.
std::vector<Svg> equipment(const std::vector<Svg>& foods, const Svg& fireworks, const Svg& stone) {
    std::vector<Svg> icons;
    for (int number = static_cast<int>(Kind::White); number <= static_cast<int>(Kind::Fossil); ++number) {
        icons.push_back(appearsMore(portrait(Kind{number}, Mood::Calm)));
        icons.push_back(scoresMore(portrait(Kind{number}, Mood::Happy)));
    }
    icons.push_back(appearsMore(fireworks));
    for (const Svg& food : foods) icons.push_back(appearsMore(food));
    icons.insert(icons.end(), {appearsMore(stone), longerRound(), soonerFever()});
    return icons;
}

} // namespace

void drawUpgrades(Portfolio& portfolio) {
    using enum Food;
    std::vector<Svg> foods;
    for (const Food which : {Leaf, Meat, Candy, Metal, Medicine}) foods.push_back(food(which, subject, 58));
    const Svg fireworks = portrait(Kind::Fireworks, Mood::Calm);
    const Svg stone = rainbowStone(subject, 64);

    portfolio.add("image/custom/0", icon, emptySlot());
    int piece = 0;
    for (const Svg& drawing : equipment(foods, fireworks, stone))
        portfolio.add(fmt::format("image/custom/{}", ++piece), icon, drawing);

    std::vector<Svg> startItems = foods;
    startItems.insert(startItems.end(), {fireworks, stone});
    int item = 0;
    for (const auto setting : {forOneRound, forEveryRound})
        for (const Svg& target : startItems)
            portfolio.add(fmt::format("image/custom/i{}", ++item), icon, setting(target));
}

} // namespace pebpeb::art::scenes
