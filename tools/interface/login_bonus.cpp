// The stamp card of the daily bonus, and its prizes.

#include "families.h"
#include "icons.h"

namespace pebpeb::art {
namespace {

using namespace palette;

// A day that gives just its place gets the default radius 44 and the sand colour. The fifth and
// the tenth override both.
struct Day {
    /// Where the hub stands the day's creature.
    Point place;
    double radius = 44;
    Colour colour = sand;
};

// The position in this array is the number on the badge, so the order matters. The centres also
// follow the stitched trail in `card`, which has to move with them.
constexpr Day days[] = {
    {{90, 150}},  {{226, 150}}, {{360, 150}}, {{90, 296}},  {{226, 290}, 52, pink},
    {{360, 296}}, {{90, 444}},  {{226, 444}}, {{360, 444}}, {{488, 424}, 62, yellow},
};

// The badge is centred 4 beyond the rim, so 48 from the middle of an ordinary place and 66 from
// that of the tenth. It is painted last and overlaps the hollow's edge.
Svg dayPlace(const Day& day, int number) {
    const Point badge = polar(day.place, day.radius + 4, -56);
    // The tick shows once the creature that stands on it has been collected.
    return dent(circle(day.place, day.radius), lighter(day.colour, 0.45)) +
           stitches(circle(day.place, day.radius - 8), white, 2) +
           at(day.place, stroke(Shape{"M-13 1L-4 11L14 -11"}, darker(green, 0.1), 8)) +
           outlined(circle(badge, 17), shaded(orange), 2.5) + caption(std::to_string(number), badge, 20);
}

Svg prizeTag(Point centre, std::string_view amount) {
    return at({centre.x - 26, centre.y}, icon::diamond(), 0.28) + caption(amount, {centre.x + 12, centre.y}, 25);
}

struct Gem {
    Point place;
    double scale;
    double degrees;
};

// Later gems cover earlier ones, so a list runs from back to front. The lists below end with their
// largest gem, which thus lies whole on top.
Svg heap(const std::vector<Gem>& gems) {
    Svg all;
    for (const Gem& gem : gems) all += at(gem.place, icon::diamond(), gem.scale, gem.degrees);
    return all;
}

Svg fewDiamonds() {
    return heap({{{-50, 14}, 0.56, -20}, {{50, 14}, 0.56, 20}, {{0, -6}, 0.86, 0}});
}

Svg manyDiamonds() {
    return heap({{{0, -44}, 0.58, 4},
                 {{-36, -16}, 0.56, -22},
                 {{38, -16}, 0.56, 20},
                 {{-70, 22}, 0.54, -28},
                 {{70, 22}, 0.54, 26},
                 {{-32, 28}, 0.56, -8},
                 {{34, 28}, 0.56, 12},
                 {{0, 6}, 0.7, 0}});
}

// Built from back to front: the open lid, its dark lining, the gems, then the box with its straps,
// rim and lock. The front gems at y -12 reach below the box's top edge at -4, so the box must
// follow them to make them look sunk in.
Svg chest() {
    return outlined(Shape{"M-68 -4L-76 -52Q-76 -74 -52 -74H52Q76 -74 76 -52L68 -4Z"}, gold, 4) +
           outlined(Shape{"M-58 -4L-65 -50Q-65 -63 -50 -63H50Q65 -63 65 -50L58 -4Z"}, darker(red, 0.4), 2.5) +
           heap({{{-22, -34}, 0.46, -14},
                 {{24, -36}, 0.46, 16},
                 {{-48, -12}, 0.46, -26},
                 {{48, -12}, 0.46, 24},
                 {{0, -16}, 0.56, 0}}) +
           board({-76, -4, 152, 66}, 10) +
           outlined(rectangle({-60, 0, 15, 59}) + rectangle({45, 0, 15, 59}), gold, 2.5) +
           outlined(rectangle({-79, -6, 158, 16}, 6), shaded(gold)) +
           outlined(rectangle({-13, -2, 26, 28}, 8), shaded(gold)) + fill(ellipse({0, 12}, 4, 6), ink);
}

Svg card(Canvas canvas) {
    const Box heading{60, 22, 460, 70};
    // The trail swings right after the third place, runs back between the rows at y 223, and
    // swings left into the fourth, so each row reads from left to right. The places are added
    // afterwards and cover the trail where it passes beneath them.
    Svg sheet = window(canvas.box()) +
                stitches(Shape{"M90 150H360C450 150 450 223 360 223H90C24 223 24 296 90 296H360"
                               "C450 296 450 370 360 370H90C24 370 24 444 90 444H488"},
                         sand, 4) +
                ribbon(heading, rose) + caption("DAILY BONUS", faceCentre(heading), 42);
    int number = 1;
    for (const Day& day : days) sheet += dayPlace(day, number++);
    return sheet + prizeTag({230, 350}, "50") + at({490, 276}, chest(), 0.68) + prizeTag({490, 340}, "100") +
           glint({466, 186}, 13) + glint({518, 154}, 18) + glint({530, 204}, 8);
}

} // namespace

void drawLoginBonus(Portfolio& portfolio) {
    const Canvas cardCanvas{580, 540};
    portfolio.add("image/ui/login_base", cardCanvas, card(cardCanvas));

    const Canvas halo{400, 400};
    portfolio.add("image/ui/login_eff_1", halo,
                  sunburst(halo.centre(), 198, 14, yellow) + glow(halo.centre(), 130, cream));

    // The amount names the file and forms the lettering: "10" gives `login_dia_10` and "+10".
    const auto addPrize = [&](const std::string& amount, const Svg& treasure) {
        portfolio.add("image/ui/login_dia_" + amount, {220, 200},
                      at({110, 84}, treasure) + glint({22, 44}, 13) + glint({200, 30}, 10) +
                          headline("+" + amount, {110, 162}, 60, gold));
    };
    addPrize("10", fewDiamonds());
    addPrize("50", manyDiamonds());
    addPrize("100", chest());
}

} // namespace pebpeb::art
