#pragma once

#include "art/svg.h"

namespace pebpeb::art {

enum class Eyes { Round, Lashes, Fierce, Sleepy, Starry };
enum class Mouth { Smile, Cat, Fangs, Pout, Teeth, None };

/// The features by which one creature's face differs from the next.
struct Face {
    Eyes eyes = Eyes::Round;
    Mouth mouth = Mouth::Smile;
    /// On a dark skin the eyes have whites and the lines are pale.
    bool onDark = false;
};

/// A face for a body of radius 30, with the origin between its eyes. It is calm in frame 1 and laughs in frame 2;
/// in the later frames it winks, blinks and looks about.
Svg drawFace(const Face& face, int frame);
/// The mouth alone, in its place on that face, for those who wear it on a muzzle or in a beard.
Svg drawMouth(Mouth kind, int frame);

} // namespace pebpeb::art
