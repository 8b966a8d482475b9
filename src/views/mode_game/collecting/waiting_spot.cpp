/*
 * Flies collected creatures to a spot where at most one waits, in topWait_. launch() starts the
 * flight and land() settles the meeting: the same kind replaces the old one, two kinds may mutate,
 * and otherwise the old one is sent off. Once tick() has run the timer down, timeOut() does the
 * sending off.
 */
#include "views/mode_game/collecting/waiting_spot.h"

#include <utility>

namespace pebpeb::mode_game {
namespace {

constexpr Point spot{120, 70};
constexpr int topWaitTimerMax = 90;
/// From this count on, a creature drops back big instead of hopping away.
constexpr int BigNum = 9;

/// Two hops off the left edge of the screen, around the size at which it leaves, even if it is swelling.
void topWaitMove(Node node, double soft) {
    node.cancelTransitions();
    const double scale = node.xScale();
    node.animate().to(1200ms, {.x = -node.shownWidth() / 2}).thenRemove();
    // The hops loop until the node is removed after 1200 ms, which makes two hops of 600 ms.
    node.animate().loop().to(300ms, {.y = 40}, Ease::OutQuad).to(300ms, {.y = node.y()}, Ease::InQuad);

    // With a scale of 0.5 and a soft of 0.1, tall is 0.45 by 0.55 and wide is the reverse.
    const Pose tall{.xScale = scale - soft / 2, .yScale = scale + soft / 2};
    const Pose wide{.xScale = tall.yScale, .yScale = tall.xScale};
    const Pose rest{.scale = scale};
    const Animation jelly = node.animate();
    jelly.to(150ms, tall, Ease::InExpo).to(75ms, wide, Ease::OutExpo).to(75ms, rest).wait(300ms);
    jelly.to(150ms, wide, Ease::InExpo).to(75ms, tall, Ease::OutExpo).to(75ms, rest);
}

} // namespace

void WaitingSpot::launch(const Creature& creature, Node from) {
    // The wait counts from the launch, so the flight of 700 ms uses up part of it, and a creature
    // already waiting gets the full 90 ticks again.
    topWaitTimer_ = topWaitTimerMax;

    const Copy copy{creature, effectGroup_.addClip(charaData(creature.no).file), from.yScale()};
    copy.node.at(from.position()).set({.scale = copy.DxScale, .rotation = from.rotation()});
    copy.node.animate().to(700ms, {.x = spot.x, .rotation = from.x() > screen.centre().x ? -360 : 360});
    copy.node.animate().to(525ms, {.y = 20}, Ease::OutQuad).to(175ms, {.y = spot.y}, Ease::InQuad).then([this, copy] {
        land(copy);
    });
}

void WaitingSpot::tick() {
    if (topWaitTimer_ > 0) --topWaitTimer_;
}

bool WaitingSpot::timeOut() {
    // Sending off empties the spot, so an expired timer is reported once and not on each call.
    if (topWaitTimer_ > 0 || !topWait_) return false;
    sendOff();
    return true;
}

void WaitingSpot::land(Copy landed) {
    if (topWait_ && topWait_->creature.no == landed.creature.no) {
        topWait_->node.remove();
    } else if (topWait_) {
        // A mutation uses up both creatures, so the spot is left empty.
        if (mutateWith(landed)) return;
        sendOff();
    }
    if (landed.creature.count > 0) grow(landed);
    // Stored after grow(), which changes the DxScale of the copy.
    topWait_ = landed;
}

bool WaitingSpot::mutateWith(const Copy& landed) {
    const auto mutant = rules_.allowsMutation() ? mutationOf(topWait_->creature, landed.creature) : std::nullopt;
    if (!mutant) return false;
    dropBack_.pebpebCreateSetC(*mutant, spot);
    std::exchange(topWait_, std::nullopt)->node.remove();
    landed.node.remove();
    missions_.countMutation();
    return true;
}

void WaitingSpot::sendOff() {
    // value() throws on an empty spot, so callers check topWait_ first.
    const Copy leaving = std::exchange(topWait_, std::nullopt).value();
    if (leaving.creature.count >= BigNum) {
        dropBack_.pebpebCreateSetB(leaving.creature, leaving.DxScale);
        leaving.node.remove();
    } else {
        topWaitMove(leaving.node, charaData(leaving.creature.no).soft);
    }
}

void WaitingSpot::grow(Copy& copy) {
    const double topWaitScale = growthAt(copy.creature.count);
    // A growth of 0.1 on a scale of 0.5 gives a resting 0.6, reached by way of 0.78 by 0.42 and
    // then 0.546.
    copy.DxScale += topWaitScale;
    const double scale = copy.DxScale;
    copy.node.scaled(scale)
        .showFrame(2)
        .animate()
        .to(70ms, {.xScale = 1.3 * scale, .yScale = 0.7 * scale})
        .to(70ms, {.scale = 0.91 * scale})
        .to(70ms, {.scale = scale});
    sound_.play(se::unite);
    effects_.textImgEffectFunc("union", {spot.x, spot.y - 20});
    fever_.feverPower(1, spot);
}

} // namespace pebpeb::mode_game
