/*
 * Draws a creature's expression from its fixed features and the number of the frame. The frame
 * becomes a mood, and the mood decides between the creature's own eyes and mouth and the shared
 * laughing, winking or blinking ones. The parts have one origin, so callers place and scale the
 * result as a whole. The mouth can also be drawn alone by the same steps, which keeps it in time
 * with a face drawn for the same frame.
 */
#include "face.h"

#include "props.h"

namespace pebpeb::art {
namespace {

using namespace palette;

constexpr double eyeOffset = 10.5;
constexpr Colour pupil{0x351708};
constexpr Colour tongue{0xff7f86};
constexpr Colour blush{0xff8fa6};

enum class Mood { Calm, Laughing, Winking, Blinking, Glancing };

// Any number outside 2 to 6 counts as calm, so an unexpected frame does not fail here.
Mood moodOf(int frame) {
    switch (frame) {
    case 2:
    case 6: return Mood::Laughing;
    case 3: return Mood::Winking;
    case 4: return Mood::Blinking;
    case 5: return Mood::Glancing;
    default: return Mood::Calm;
    }
}

Colour lineOf(const Face& face) {
    return face.onDark ? cream : pupil;
}

/// The right eye, around the origin.
Svg openEye(const Face& face) {
    const Svg whites = face.onDark ? fill(ellipse({}, 5.8, 6.8), white) : "";
    const Svg ball = whites + fill(ellipse({}, 4, 5.2), pupil) + fill(ellipse({0, 2.9}, 2.3, 1.4), Colour{0x9a5a34});
    switch (face.eyes) {
    case Eyes::Lashes: return ball + stroke({"M2.5 -3.5L6.5 -6M3.5 -1L7.5 -2"}, lineOf(face), 1.4);
    case Eyes::Fierce: return ball + stroke({"M-5 -6L5 -10"}, lineOf(face), 2.6);
    case Eyes::Sleepy:
        // The clip cuts the eye off along a slanting lid, and the stroke then draws the edge of
        // that lid.
        return clipped({"M-7 -3.5Q1 -5 7 0V8H-7Z"}, ball) + stroke({"M-3.8 -3.4Q1.5 -3.6 5.4 -0.6"}, lineOf(face), 1.7);
    default: return ball;
    }
}

/// The light falls from the left on both eyes, so the glint is not mirrored with them.
Svg glint(const Face& face) {
    if (face.eyes == Eyes::Starry) return fill(twinkle({-0.5, -1}, 4), white);
    if (face.eyes == Eyes::Sleepy) return fill(circle({-1.2, -0.2}, 1.5), white);
    return fill(circle({-1.2, -2}, 1.8), white);
}

Svg eyes(const Face& face, Mood mood) {
    const Svg smiling = stroke({"M-4.6 2Q0 -6 4.6 2"}, lineOf(face), 2.6);
    const Svg shut = stroke({"M-4.6 0Q0 5 4.6 0"}, lineOf(face), 2.4);
    if (mood == Mood::Laughing) return both(at({eyeOffset, 0}, smiling));
    if (mood == Mood::Blinking) return both(at({eyeOffset, 0}, shut));

    const Svg left = mirrored(openEye(face)) + glint(face);
    const Svg right = mood == Mood::Winking ? smiling : openEye(face) + glint(face);
    // A glance moves the eyes from -10.5 and 10.5 to -8 and 13, while cheeks and mouth stay.
    const double glance = mood == Mood::Glancing ? 2.5 : 0;
    return at({glance - eyeOffset, 0}, left) + at({glance + eyeOffset, 0}, right);
}

Svg openMouth(const Face& face) {
    const Shape opening{"M-5.5 6Q0 7 5.5 6Q5.5 14.5 0 14.5Q-5.5 14.5 -5.5 6Z"};
    // The tongue reaches y = 17.8, past the lip at 14.5, so it has to be clipped to the opening.
    Svg inside = fill(ellipse({0, 14}, 4.2, 3.8), tongue);
    if (face.mouth == Mouth::Fangs) inside += both(fill({"M1.6 6H5.5L3.6 11Z"}, white));
    if (face.mouth == Mouth::Teeth) inside += fill(rectangle({-6, 5, 12, 4.5}), white);
    return fill(opening, Colour{0x9c1f28}) + clipped(opening, inside) + stroke(opening, lineOf(face), 1.6);
}

Svg mouth(const Face& face, Mood mood) {
    // This test comes before the laugh, or a creature without a mouth would gain one in frames 2
    // and 6.
    if (face.mouth == Mouth::None) return {};
    if (mood == Mood::Laughing) return openMouth(face);

    switch (face.mouth) {
    case Mouth::Cat: return stroke({"M-6 7Q-3 12 0 7Q3 12 6 7"}, lineOf(face), 1.9);
    case Mouth::Pout:
        return fill(ellipse({0, 9}, 2.6, 3), Colour{0x9c1f28}) + stroke(ellipse({0, 9}, 2.6, 3), lineOf(face), 1.4);
    case Mouth::Teeth:
        return outlined({"M-7 7H7Q6 13.5 0 13.5Q-6 13.5 -7 7Z"}, white, 1.5) + inked({"M-2.3 7V13M2.3 7V13"}, 1);
    case Mouth::Fangs:
        return both(outlined({"M1.8 9.6L4 13.6L5.8 8.2Z"}, white, 1)) +
               stroke({"M-7 7.4Q0 12 7 7.4"}, lineOf(face), 1.9);
    default: return stroke({"M-4.5 7.5Q0 12.5 4.5 7.5"}, lineOf(face), 2);
    }
}

} // namespace

Svg drawMouth(Mouth kind, int frame) {
    // The other features keep their defaults, so this mouth has dark lines even beside a face
    // drawn with onDark.
    return mouth({.mouth = kind}, moodOf(frame));
}

Svg drawFace(const Face& face, int frame) {
    const Mood mood = moodOf(frame);
    const Svg cheeks = both(fill(ellipse({17, 7.5}, 4.6, 3), blush, mood == Mood::Laughing ? 0.95 : 0.8));
    return cheeks + eyes(face, mood) + mouth(face, mood);
}

} // namespace pebpeb::art
