/*
 * Draws the guide, a figure in a white coat holding up a flask, and files it as a single picture.
 * The coat is drawn in the picture's own coordinates, while head and bow tie are drawn around the
 * origin and then placed on it. Overlaps hide the joins, so the order of the terms matters.
 */
#include "laboratory.h"
#include "ornaments.h"
#include "scenes.h"

namespace pebpeb::art::scenes {
namespace {

using namespace palette;

constexpr Colour skin{0xffdf9e};
constexpr double lineWidth = 4;

Svg coat() {
    const Paint cloth = linear({{0.3, white}, {1, Colour{0xd5e2ee}}}, {0, 0}, {1, 0.6});
    // A limb is a thick line drawn twice: ink 30 wide under white 22 leaves an outline of 4 on
    // either side, the same as lineWidth.
    const auto limb = [](const Shape& shape) {
        return stroke(shape, ink, 22 + 2 * lineWidth) + stroke(shape, white, 22);
    };
    const Svg feet = outlined(ellipse({82, 224}, 19, 9) + ellipse({126, 224}, 19, 9), darker(wood, 0.2), lineWidth);
    // The hand comes after the flask, so that it seems to grip it.
    const Svg raisedArm = limb({"M76 158Q56 172 38 166"}) + at({28, 166}, conicalFlask(green), 0.46, -8) +
                          outlined(circle({31, 168}, 10), shaded(skin), 3.5);
    const Svg restingArm = limb({"M136 156Q158 168 160 186"}) + outlined(circle({160, 196}, 10), shaded(skin), 3.5);
    // Both lapels and the shirt's wedge meet at (98, 186), where the coat's seam begins. The pens
    // run down to y = 194 and the pocket, drawn after them, starts at 193, so they appear to stand
    // in it.
    const Svg front =
        fill(polygon({{80, 140}, {118, 140}, {98, 186}}), blue) +
        outlined(polygon({{74, 142}, {98, 186}, {76, 172}, {80, 164}, {68, 158}}, 1) +
                     polygon({{124, 142}, {98, 186}, {122, 172}, {118, 164}, {131, 158}}, 1),
                 white, 3) +
        stroke(line({{98, 186}, {98, 218}}), ink, 3) + fill(circle({90, 196}, 2.8) + circle({90, 208}, 2.8), ink) +
        stroke(line({{122, 184}, {122, 194}}), red, 4.5) + stroke(line({{130, 186}, {130, 194}}), blue, 4.5) +
        outlined({"M115 193H138V203Q138 209 132 209H121Q115 209 115 203Z"}, white, 2.5);
    // Feet and arms come before the body, which hides the shoulders and the tops of the shoes.
    return feet + raisedArm + restingArm +
           outlined({"M74 136Q60 170 54 208Q53 218 64 219Q104 224 144 219Q155 218 154 208Q148 170 134 136Z"}, cloth,
                    lineWidth) +
           front;
}

Svg bowTie() {
    return outlined(polygon({{0, 0}, {-18, -10}, {-18, 10}}, 3) + polygon({{0, 0}, {18, -10}, {18, 10}}, 3), red, 3) +
           outlined(circle({}, 4.5), lighter(red, 0.2), 3);
}

// The pupil sits 3 left of the lens's centre, so the gaze follows the turn of the face.
Svg eyeBehindLens(Point centre) {
    return at(centre, fill(circle({}, 20), white, 0.8) + fill(ellipse({-3, 1}, 7, 9.5), ink) +
                          fill(circle({-5.5, -3}, 3) + circle({-0.5, 5}, 1.4), white) +
                          stroke({"M8 -12Q13 -8 14 -2"}, lighter(blue, 0.5), 3) + stroke(circle({}, 20), ink, 4.5));
}

/// Around the origin. The face is set to the left, towards the speech balloon.
Svg head() {
    // The curl starts inside the head's ellipse, which is drawn over it and hides its root.
    const Shape curl{"M4 -54C0 -72 12 -84 26 -79C35 -74 31 -64 23 -66"};
    const Svg cheeks = fill(ellipse({-44, 25}, 9, 6) + ellipse({30, 26}, 11, 7), pink, 0.75);
    const Svg mouth = outlined({"M-21 25Q-10 28 1 25Q0 42 -10 42Q-20 42 -21 25Z"}, Colour{0xa8322c}, 3) +
                      fill(ellipse({-10, 37}, 5.5, 3.2), pink);
    // The lenses have a radius of 20 around x = -34 and 14, so the bridge spans the gap from -14
    // to -6. The mouth is centred on -10, midway between the eyes.
    return stroke(curl, ink, 9) + stroke(curl, skin, 3) + outlined(ellipse({}, 63, 56), shaded(skin), lineWidth) +
           gloss({-26, -39}, 13) + cheeks + mouth + stroke({"M-14 -3Q-10 -7 -6 -3M35 -3L61 -10"}, ink, 4) +
           eyeBehindLens({-34, 0}) + eyeBehindLens({14, 0}) +
           stroke({"M-42 -27Q-35 -31 -28 -28M7 -29Q15 -33 23 -28"}, ink, 3.5);
}

} // namespace

void drawGuide(Portfolio& portfolio) {
    // The bow tie goes on last because it covers the place where the chin, at about 90 + 56 = 146,
    // meets the collar.
    portfolio.add("image/navi/t_1", {190, 240},
                  at({6, 0}, groundShadow({104, 228}, 62) + coat() + at({106, 90}, head(), 1, -4) +
                                 at({99, 153}, bowTie(), 0.85, -4)));
}

} // namespace pebpeb::art::scenes
