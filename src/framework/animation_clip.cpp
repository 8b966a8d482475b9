/*
 * Steps an image sequence by counting its owner's calls, and removes the node after its last
 * round.
 */
#include "framework/animation_clip.h"

namespace pebpeb {

AnimationClip addAnimationClip(Node parent, const std::vector<std::string>& paths, int fps, int loop) {
    return {.node = parent.addClip(paths), .maxFrame = static_cast<int>(paths.size()), .fps = fps, .loop = loop};
}

// With `fps` 3 and `speed` 1 the image changes at every third call.
void simpleAnimationFunc(AnimationClip& clip, int speed) {
    if (!clip.node) return;
    clip.animTimer += speed;
    if (clip.animTimer < clip.fps) return;

    if (++clip.frame > clip.maxFrame) {
        // Reached only once the last image has been held for its full time. A `loop` of 2 drops to
        // 1 and plays again, then to 0 and ends.
        if (clip.loop != AnimationClip::endless && --clip.loop <= 0) return clip.node.remove();
        clip.frame = 1;
    }
    clip.node.showFrame(clip.frame);
    clip.animTimer = 0;
}

} // namespace pebpeb
