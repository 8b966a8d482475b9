// The wooden bars along the screen's edges.

#include "families.h"
#include "icons.h"

namespace pebpeb::art {
namespace {

using namespace palette;

/// How far a board runs on beyond the screen, so that only its inner edge shows.
constexpr double overhang = 12;

// The lower edge lands one unit below the canvas: for a height of 128 the board runs from -12 to
// 129.
Svg topBoard(Canvas canvas) {
    return board({-overhang, -overhang, canvas.width + 2 * overhang, canvas.height + overhang + 1}, 0);
}

// The mirror case of the top board: here the upper edge lies one unit above the canvas, and the
// overhang is at the sides and below.
Svg bottomBoard(Canvas canvas) {
    return board({-overhang, -1, canvas.width + 2 * overhang, canvas.height + overhang}, 0);
}

Svg roundTop(Canvas canvas) {
    const Point score{300, 62};
    const Point seconds{556, 74};
    // The parts overlap from the stem downwards. The dial of radius 47 follows the crown and the
    // side button, and covers the button's inner 6 units, which begin 41 from the centre.
    const Svg stopwatch = outlined(rectangle(around({seconds.x, 26}, 14, 16)), gold) +
                          outlined(rectangle(around({seconds.x, 16}, 34, 13), 6), shaded(gold)) +
                          at(seconds, outlined(rectangle({-7, -57, 14, 16}, 4), shaded(gold)), 1, 42) +
                          outlined(circle(seconds, 47), shaded(gold)) + well(around(seconds, 76, 76), 38);
    return topBoard(canvas) + outlined(rectangle(around(score, 284, 70), 35), shaded(gold)) +
           well(around(score, 270, 56), 28) + caption("SCORE", {score.x, 21}, 21) + stopwatch;
}

/// The fever gauge shows through a glass tube. The game mirrors this picture, so its button lies to the right.
Svg roundBottom(Canvas canvas) {
    const Box slot{30, 36, 510, 40};
    const Shape opening = rectangle(slot, 16);
    Shape marks;
    for (int tenth = 1; tenth < 10; ++tenth) {
        // Tenths of the slot from 1 to 9, as the tube's ends need no mark. The fifth stands at 30
        // + 255 = 285 and is drawn taller.
        const double x = slot.x + slot.width * tenth / 10;
        marks = marks + line({{x, 74}, {x, tenth == 5 ? 60.0 : 67.0}});
    }
    // The opening is cut out of the board and its frame only. Shine, marks and ink line are added
    // outside the clip, or they would vanish with the wood. The frame is 8 larger all round, so
    // its radius is 16 + 8 = 24.
    return clipped(rectangle(canvas.box()) + opening,
                   bottomBoard(canvas) + outlined(rectangle(slot.inset(-8), 24), vertical(cream, gold))) +
           fill(rectangle({42, 41, 486, 9}, 5), white, 0.35) + stroke(marks, white, 2, 0.45) + stroke(opening, ink, 3);
}

Svg diamondWell() {
    // The diamond is centred on the well's left end, so it has to come after the well.
    return well({474, 44, 152, 52}, 26) + at({474, 71}, icon::diamond(), 0.54);
}

Svg presentsTop(Canvas canvas) {
    Svg awning;
    // Ten strips of 64 fill the width of 640. They start at y 104, and the board painted later
    // reaches 115 and hides their tops.
    for (int i = 0; i < 10; ++i)
        awning += at({i * 64.0, 0}, outlined(Shape{"M0 104V112C0 148 64 148 64 112V104Z"},
                                             i % 2 == 0 ? vertical(darker(rose, 0.2), rose) : vertical(sand, white)));
    return awning + topBoard({canvas.width, 114}) + at({166, 54}, icon::giftBox(), 0.62, -8) +
           caption("PRESENTS", {344, 56}, 52);
}

} // namespace

void drawBars(Portfolio& portfolio) {
    const Canvas roundHead{640, 128};
    const Canvas head{640, 140};
    const Canvas foot{640, 96};
    portfolio.add("image/ui/main_top", roundHead, roundTop(roundHead));
    portfolio.add("image/ui/main_bottom", foot, roundBottom(foot));

    portfolio.add("image/ui/mission_top", head,
                  topBoard(head) + at({68, 66}, icon::checklist(), 0.84, -6) + caption("MISSION", {246, 68}, 54) +
                      diamondWell());
    portfolio.add("image/ui/custom_top", head, topBoard(head) + diamondWell());
    // Both views get the same picture under their own names.
    for (const std::string view : {"mission", "custom"})
        portfolio.add("image/ui/" + view + "_bottom", foot, bottomBoard(foot));

    const Canvas presents{640, 142};
    portfolio.add("image/ui/present_top", presents, presentsTop(presents));

    portfolio.add("image/ui/startitem_base", {640, 120},
                  board({-overhang, 0, 640 + 2 * overhang, 120}, 0) + rivet({14, 18}) + rivet({626, 18}) +
                      rivet({14, 96}) + rivet({626, 96}));
    // The board is 40 larger than the canvas to the right and below, more than its radius of 32,
    // so only the upper left corner looks round.
    portfolio.add("image/ui/ranking_list_mybase", {480, 140},
                  board({0, 0, 520, 180}, 32) + at({48, 50}, icon::trophy(), 0.5) + caption("YOU", {48, 98}, 26));
}

} // namespace pebpeb::art
