/*
 * Sets out the sparkle pictures and flips the sign of the pulse after each: two at scale 0.5 swing
 * towards 0.6 and 0.4.
 */
#include "services/sparkles.h"

#include "framework/display.h"
#include "framework/motion.h"

namespace pebpeb {

void addSparkles(Node parent, std::span<const Sparkle> sparkles) {
    double pulse = 0.1;
    for (const auto& [picture, at, scale] : sparkles) {
        const Node sparkle = setImage(parent, std::string("image/effect/fever_screen") + picture + ".png");
        repeatMotionB(sparkle.at(at).scaled(scale), 200ms, {.scale = scale + pulse});
        pulse = -pulse;
    }
}

} // namespace pebpeb
