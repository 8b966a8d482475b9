/*
 * Turns collects and bursts into points and keeps the round's total within its limits. The chain
 * only works out what a collect is worth; nothing counts until it is added to the score.
 */
#include "views/mode_game/rules/scoring.h"

#include <algorithm>
#include <cmath>

namespace pebpeb::mode_game {
namespace {

constexpr double mostForACollect = 99'999;
constexpr Points mostForAGain = 999'999;
constexpr Points mostForARound = 999'999'999;

Points comboPoints(int count, Points score) {
    // A score of 10 gives 25 points at count 1 and 66 at count 2.
    return static_cast<Points>(std::min(std::pow(static_cast<double>(count * score), 1.4), mostForACollect));
}

} // namespace

Points Score::addScore(Points points) {
    const Points credited = std::min(points, mostForAGain);
    total_ = std::min(total_ + credited, mostForARound);
    return credited;
}

ComboChain::Link ComboChain::collect(int no, Points score, bool marked, bool feverFlag) {
    if (no != topWaitNum_) {
        topWaitNum_ = no;
        topWaitScaleCombo_ = 0;
        return {.points = score};
    }
    // A marked creature collected at count 1 leaves the counter at 2, so the next plain one
    // outside fever is paid at 3.
    topWaitScaleCombo_ += feverFlag ? 2 : 1;
    const int count = topWaitScaleCombo_;
    if (marked) ++topWaitScaleCombo_;
    return {comboPoints(count, score), count};
}

double growthAt(int count) {
    constexpr double topWaitScaleOnce = 0.05;
    constexpr double topWaitScaleMax = 0.6;
    return std::min(count * topWaitScaleOnce, topWaitScaleMax);
}

BurstYield burstYield(int no, Points score, int count) {
    // A count of 6 and a score of 10 give 360 points and 5 pieces.
    return {.points = score * count * count,
            .pieces = std::clamp(count, 2, 5),
            .seconds = isBasicKind(no) ? 2 : std::clamp(count, 1, 5)};
}

Points climbTowards(Points shown, Points score) {
    constexpr Points share = 30;
    // Rounds up, so that the last few points are not stuck: 100 points away moves by 4, 1 away by
    // 1, and 0 away by nothing.
    return shown + (score - shown + share - 1) / share;
}

} // namespace pebpeb::mode_game
