#pragma once

#include "engine/node.h"

namespace pebpeb {

/// An image sequence that its owner steps once a frame.
struct AnimationClip {
    /// The `loop` of a clip that never ends.
    static constexpr int endless = 0;

    Node node;
    int maxFrame = 1;
    /// Calls for which each image is held.
    int fps = 1;
    /// How many times it is still to play before it removes itself.
    int loop = endless;
    /// The image shown, from 1; 0 before the first step.
    int frame = 0;
    int animTimer = 0;
};

AnimationClip addAnimationClip(Node parent, const std::vector<std::string>& paths, int fps,
                               int loop = AnimationClip::endless);

void simpleAnimationFunc(AnimationClip& clip, int speed = 1);

} // namespace pebpeb
