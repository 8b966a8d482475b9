/*
 * Draws the icons that buttons and other pictures place on themselves. Each is built around the
 * origin in a frame of roughly 100 units, so callers position, scale and turn it with `at` and
 * need not know its size. The private helpers give the icons their common look, a fill or a thick
 * line edged in ink, and the functions after them stack such parts from back to front. That order
 * matters throughout, since later parts hide the ends and seams of earlier ones.
 */
#include "icons.h"

namespace pebpeb::art::icon {
namespace {

using namespace palette;

// The width of ink that shows outside a shape. Strokes are centred on their path, so code that
// lays ink under a fill asks for twice this.
constexpr double lineWidth = 6;

Svg solid(const Shape& shape, const Paint& paint) {
    return outlined(shape, paint, lineWidth);
}

/// A thick line with an outline of its own.
Svg tube(const Shape& shape, double width, Colour colour = white) {
    // The wider ink line shows 6 on each side of the coloured one: a width of 21 is laid over 33
    // of ink.
    return stroke(shape, ink, width + 2 * lineWidth) + stroke(shape, colour, width);
}

/// Overlapping parts with one outline around them all.
Svg merged(const std::vector<Shape>& parts, const Paint& paint) {
    Svg outline;
    Svg body;
    // Collecting all the ink below all the fills is what removes the lines between parts, as each
    // fill covers the ink of its neighbours. This needs an opaque paint.
    for (const Shape& part : parts) {
        outline += stroke(part, ink, 2 * lineWidth);
        body += fill(part, paint);
    }
    return outline + body;
}

// The origin is where the two loops meet, so the bow can be set straight onto a ribbon. The knot
// is drawn last to hide the crossing.
Svg bow(Colour colour) {
    return solid(Shape{"M0 0C-10 -26 -36 -24 -32 -8C-30 2 -12 3 0 0C10 -26 36 -24 32 -8C30 2 12 3 0 0Z"},
                 shaded(colour)) +
           solid(circle({0, -2}, 7), colour);
}

Svg face(Colour colour) {
    return solid(circle({}, 29), shaded(colour)) + fill(ellipse({-10, -2}, 3.6, 5) + ellipse({10, -2}, 3.6, 5), ink) +
           fill(ellipse({-18, 8}, 5, 3.2) + ellipse({18, 8}, 5, 3.2), rose, 0.55) +
           stroke(Shape{"M-6 9Q0 16 6 9"}, ink, 3.5);
}

} // namespace

Svg plus() {
    return tube(Shape{"M-32 0H32M0 -32V32"}, 21);
}

Svg cross() {
    return at({}, plus(), 1, 45);
}

Svg pause() {
    return merged({rectangle({-31, -36, 21, 72}, 8), rectangle({10, -36, 21, 72}, 8)}, white);
}

Svg play() {
    return merged({polygon({{-32, -46}, {46, 0}, {-32, 46}}, 16)}, white);
}

Svg cog() {
    // Eight teeth of four corners each: the foot at 15 degrees to either side with radius 32, the
    // tip at 9 degrees with radius 45. The corners must go in by rising angle or the outline would
    // cross itself.
    std::vector<Point> corners;
    for (int degrees = 0; degrees < 360; degrees += 45)
        corners.insert(corners.end(), {polar({}, 32, degrees - 15), polar({}, 45, degrees - 9),
                                       polar({}, 45, degrees + 9), polar({}, 32, degrees + 15)});
    // The circle is joined to the toothed shape to make the hole. Passed as a part of its own it
    // would be filled in white like the rest.
    return merged({polygon(corners, 4) + circle({}, 16)}, white);
}

Svg speaker() {
    return merged({polygon({{-44, -16}, {-24, -16}, {4, -40}, {4, 40}, {-24, 16}, {-44, 16}}, 6)}, white) +
           tube(Shape{"M20 -12Q27 0 20 12M34 -27Q51 0 34 27"}, 7);
}

Svg house() {
    return merged({polygon({{0, -44},
                            {48, 2},
                            {32, 2},
                            {32, 40},
                            {11, 40},
                            {11, 10},
                            {-11, 10},
                            {-11, 40},
                            {-32, 40},
                            {-32, 2},
                            {-48, 2}},
                           5)},
                  white);
}

Svg retry() {
    const Shape turn{"M30 18A33 33 0 1 1 20 -22"};
    const Shape head = polygon({{44, -44}, {44, 0}, {0, -4}}, 5);
    // The ring is an open line, so merged cannot outline it. Laying the head's ink first and its
    // white last lets the white of ring and head run together.
    return stroke(head, ink, 2 * lineWidth) + tube(turn, 16) + fill(head, white);
}

Svg arrow(const Paint& paint) {
    // It has to point up, because callers turn it from there: -90 makes it point left, 180 down.
    return merged({polygon({{0, -48}, {41, 2}, {17, 2}, {17, 43}, {-17, 43}, {-17, 2}, {-41, 2}}, 8)}, paint);
}

Svg note(const Paint& paint) {
    return merged(
        {Shape{"M-18 -30Q-18 -34 -14 -35L34 -44Q39 -45 39 -40V20C39 42 4 42 4 24C4 13 18 8 29 11V-23L-8 -16V29"
               "C-8 51 -43 51 -43 33C-43 22 -29 17 -18 20Z"}},
        paint);
}

// Kept apart from heart because giftHeart also needs the bare shape, both to clip its ribbon and
// to redraw the edge.
Shape heartShape() {
    return {"M0 43C-14 33 -46 13 -46 -15C-46 -45 -10 -50 0 -24C10 -50 46 -45 46 -15C46 13 14 33 0 43Z"};
}

Svg heart() {
    return outlined(heartShape(), shaded(rose), 5) + gloss({-25, -21}, 11, 0.85);
}

Svg giftHeart() {
    // The ribbon is longer than the heart and is cut to it. It still covers the inner half of the
    // heart's ink, so that line is stroked again before the bow goes on.
    return heart() + clipped(heartShape(), outlined(rectangle({-7, -50, 14, 100}), yellow, 3.5)) +
           stroke(heartShape(), ink, 5) + at({0, -18}, bow(yellow), 0.85);
}

Svg giftBox() {
    // From back to front: the bow, whose lower part the lid hides, then the body, the lid's
    // shadow, the ribbon and the lid. The lid ends at y = -1 and so overlaps the body's top edge
    // at -8.
    return at({0, -24}, bow(yellow), 1.05) + solid(rectangle({-35, -8, 70, 53}, 7), shaded(plum)) +
           fill(rectangle({-32, -2, 64, 10}), ink, 0.22) + outlined(rectangle({-9, -8, 18, 53}), gold, 4) +
           solid(rectangle({-42, -24, 84, 23}, 6), shaded(violet)) +
           outlined(rectangle({-10, -24, 20, 23}), yellow, 4) + stroke(Shape{"M-34 -16H-22"}, white, 4, 0.8);
}

Svg diamond() {
    // The facets below repeat these corners and share the inner points at y = -11, so moving one
    // means editing several paths. Areas that no facet covers keep the ice of the first fill. The
    // closing ink line hides where sharp facets pass the rounded corners.
    const Shape outline = polygon({{-26, -38}, {26, -38}, {48, -11}, {0, 43}, {-48, -11}}, 4);
    return fill(outline, ice) + fill(Shape{"M-26 -38L-18 -11H-48ZM0 -38L18 -11H-18Z"}, lighter(ice, 0.8)) +
           fill(Shape{"M-18 -11H18L0 43Z"}, lighter(ice, 0.4)) +
           fill(Shape{"M-48 -11H-18L0 43Z"}, mix(ice, blue, 0.5)) + fill(Shape{"M26 -38L48 -11L0 43L18 -11Z"}, blue) +
           stroke(Shape{"M-46 -11H46"}, white, 2.5, 0.8) + stroke(outline, ink, lineWidth);
}

Svg crown(Colour metal) {
    // The three balls can form one shape because they do not touch each other; merged then joins
    // them to the points of the crown without a line between.
    return merged({polygon({{-42, -20}, {-20, 2}, {0, -28}, {20, 2}, {42, -20}, {34, 34}, {-34, 34}}, 4),
                   circle({-41, -20}, 7) + circle({0, -29}, 8) + circle({41, -20}, 7)},
                  vertical(lighter(metal, 0.55), metal)) +
           fill(rectangle({-34, 24, 68, 10}, 3), darker(metal, 0.25)) + fill(ellipse({0, 9}, 7, 8), red);
}

Svg fivePointedStar(Colour colour) {
    // A star with its tip up reaches 52 above its centre but only about 42 below. Moving the
    // centre down by 4 balances it, from -48 to 46.
    return solid(star({0, 4}, 5, 52, 26, 9), shaded(colour)) + gloss({-11, -9}, 9);
}

Svg flame() {
    return solid(Shape{"M2 -48C10 -26 36 -14 36 14C36 34 20 46 0 46C-20 46 -36 34 -36 13C-36 0 -30 -11 -22 -19"
                       "C-21 -12 -18 -8 -14 -6C-16 -22 -10 -38 2 -48Z"},
                 vertical(lighter(yellow, 0.3), gold)) +
           fill(Shape{"M1 0C6 11 17 16 17 27C17 36 9 41 0 41C-9 41 -17 36 -17 27C-17 16 -4 13 1 0Z"}, white);
}

Svg padlock() {
    // The shackle's ends reach y = -4 and the body starts at -8, so drawing the body second hides
    // them.
    return tube(Shape{"M-21 -4V-20A21 21 0 0 1 21 -20V-4"}, 9, silver) +
           solid(rectangle({-38, -8, 76, 57}, 13), shaded(gold)) + fill(circle({0, 15}, 8.5), ink) +
           stroke(Shape{"M0 18V32"}, ink, 8) + gloss({-24, 4}, 7);
}

Svg stopwatch() {
    // The dial's centre is (0, 8), which the wedge and the hands repeat. The wedge runs clockwise
    // from the top through about 112 degrees.
    return tube(Shape{"M0 -30V-40M-9 -41H9M26 -22L32 -29"}, 6, gold) + solid(circle({0, 8}, 39), shaded(blue)) +
           outlined(circle({0, 8}, 28), white, 3) + fill(Shape{"M0 8V-16A24 24 0 0 1 22 17Z"}, red, 0.35) +
           stroke(Shape{"M0 -11V8L14 14"}, ink, 5.5);
}

Svg checklist() {
    Svg entries;
    for (const double y : {-14.0, 6.0, 26.0})
        entries += at({0, y}, stroke(Shape{"M1 0H19"}, wood, 5) +
                                  (y < 20 ? stroke(Shape{"M-21 0L-16 5L-8 -6"}, darker(green, 0.15), 5.5)
                                          : stroke(circle({-15, 0}, 4.5), wood, 3)));
    return outlined(rectangle({-38, -41, 76, 89}, 10), shaded(wood), 5) +
           outlined(rectangle({-29, -31, 58, 70}, 4), white, 3) + entries +
           outlined(rectangle({-16, -48, 32, 19}, 7), shaded(silver), 4.5);
}

Shape flaskShape() {
    return {"M-12 -40V-14L-38 30Q-45 46 -27 46H27Q45 46 38 30L12 -14V-40Z"};
}

Svg flask() {
    const Shape glass = flaskShape();
    // The liquid is drawn wider than the flask and clipped to it, so only its wavy top needs
    // shaping. The glass is stroked afterwards to cover the cut edge, and the rim closes the neck.
    return fill(glass, lighter(ice, 0.8)) +
           clipped(glass, fill(Shape{"M-50 8Q-20 -2 0 6T50 4V50H-50Z"}, vertical(pink, rose))) +
           fill(circle({-12, 28}, 5) + circle({6, 19}, 3.5) + circle({-2, 37}, 2.5), white, 0.8) +
           stroke(glass, ink, 5) + outlined(rectangle({-19, -48, 38, 12}, 6), white, 5);
}

Svg trophy() {
    // The handles go first so that the cup covers their inner ends.
    return tube(Shape{"M-26 -32H-43Q-44 -4 -18 -2M26 -32H43Q44 -4 18 -2"}, 4, gold) +
           outlined(Shape{"M-30 -44H30C31 -8 22 6 7 12V22L18 32H-18L-7 22V12C-22 6 -31 -8 -30 -44Z"}, shaded(yellow),
                    5) +
           outlined(rectangle({-26, 31, 52, 16}, 5), wood, 5) + fill(star({0, -18}, 5, 16, 7.5, 2), white);
}

Svg chat() {
    return outlined(Shape{"M6 -12H32Q50 -12 50 6V16Q50 31 38 33L42 46L24 34H6Q-12 34 -12 16V6Q-12 -12 6 -12Z"},
                    shaded(yellow), 5) +
           outlined(
               Shape{"M-28 -44H8Q30 -44 30 -22V-12Q30 10 8 10H-18L-38 26L-34 9Q-50 6 -50 -12V-22Q-50 -44 -28 -44Z"},
               white, 5) +
           fill(circle({-28, -17}, 5.5) + circle({-10, -17}, 5.5) + circle({8, -17}, 5.5), ink);
}

Svg friends() {
    // Horns and tuft are drawn before the face, which covers their lower ends. The tufted friend
    // is added last and so stands in front.
    const Svg horned =
        outlined(Shape{"M-24 -14L-23 -39L-6 -26ZM24 -14L23 -39L6 -26Z"}, sand, 5) + face(lighter(red, 0.1));
    const Svg tufted = stroke(Shape{"M0 -29Q-2 -40 8 -41"}, ink, 5) + face(Colour{0xfff8ee});
    return at({24, 2}, horned, 0.95, 10) + at({-23, 8}, tufted, 1, -8);
}

} // namespace pebpeb::art::icon
