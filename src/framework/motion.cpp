/*
 * Builds endless motions as looping chains of transitions. The poses are worked out once, when the
 * motion is made, so later changes to the node do not shift its end points.
 */
#include "framework/motion.h"

namespace pebpeb {
namespace {

// Records the rest scale before anything moves, because a button's press and bounce start from it
// and not from a scale in mid-motion.
Animation beginLoop(Node node) {
    return node.setRestScale({node.xScale(), node.yScale()}).animate().wait(1ms).loop();
}

/// The target, with whatever it leaves open taken from the start.
Pose completed(const Pose& target, const Pose& start) {
    // `start` must have every field set, since it is read even where the target has its own value.
    // A target with scale 2 and yScale 3 gives xScale 2 and yScale 3.
    return {.x = target.x.value_or(*start.x),
            .y = target.y.value_or(*start.y),
            .xScale = target.xScale.value_or(target.scale.value_or(*start.xScale)),
            .yScale = target.yScale.value_or(target.scale.value_or(*start.yScale)),
            .alpha = target.alpha.value_or(*start.alpha),
            .rotation = target.rotation.value_or(*start.rotation)};
}

Pose scaleTimes(Node node, double factor, std::optional<double> alpha = {}) {
    return {.xScale = node.xScale() * factor, .yScale = node.yScale() * factor, .alpha = alpha};
}

} // namespace

Animation repeatMotion(Node node, Millis pass, const Pose& target) {
    const Pose start = node.pose();
    return beginLoop(node).to(pass, completed(target, start)).set(start);
}

void Swing::finish() const {
    if (transFlag_) *transFlag_ = false;
}

Swing repeatMotionB(Node node, Millis pass, const Pose& target) {
    const Pose start = node.pose();
    const auto transFlag = std::make_shared<bool>(true);
    const Animation loop = beginLoop(node);
    // Runs at both ends of the swing, so after `finish` the node rests at the target or at the
    // start, whichever comes first.
    const auto endIfAsked = [loop, transFlag] {
        if (!*transFlag) loop.cancel();
    };
    loop.to(pass, completed(target, start)).then(endIfAsked).to(pass, start).then(endIfAsked);
    return {loop, transFlag};
}

Animation roopMotion(Node node, Millis hold, const std::vector<Pose>& states) {
    const Animation loop = beginLoop(node).wait(hold);
    // With a hold of 100 ms and two states, a round takes 300 ms: start, first, second.
    for (const Pose& state : states) loop.set(state).wait(hold);
    return loop.set(node.pose());
}

Animation breathing(Node node, Millis pass, double factor) {
    return node.animate().wait(1ms).loop().to(pass, scaleTimes(node, factor)).to(pass, scaleTimes(node, 1));
}

Animation breathingB(Node node, Millis hold, double factor, double alpha) {
    return node.animate()
        .loop()
        .wait(hold)
        .set(scaleTimes(node, factor, alpha))
        .wait(hold)
        .set(scaleTimes(node, 1, node.alpha()));
}

} // namespace pebpeb
