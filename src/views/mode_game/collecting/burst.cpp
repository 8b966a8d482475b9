/*
 * Replaces a big creature by what burstYield() grants: points, up to five small ones, fever power
 * and, while the round runs, seconds.
 */
#include "views/mode_game/collecting/burst.h"

namespace pebpeb::mode_game {
namespace {

constexpr std::array<Point, 5> pieceOffsets{{{0, 0}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}}};

} // namespace

void Burst::open(const Thing& big) {
    const Point at = big.position();
    const BurstYield yield = burstYield(big.creature.no, big.creature.score, big.creature.count);

    sound_.play(se::create);
    effects_.makeGetNumEff(score_.addScore(yield.points), at);
    effects_.burst(at);
    // first() requires pieces to be at most five; three would give the centre, left and right.
    for (const Point offset : std::span{pieceOffsets}.first(yield.pieces)) {
        field_.pebpebCreateSet(big.code, {at.x + offset.x, at.y + offset.y});
    }
    fever_.feverPower(yield.pieces, at, Ease::InBack);
    if (!clock_.roundEndFlag()) {
        clock_.addSeconds(yield.seconds);
        effects_.timeBonus(yield.seconds, at);
    }
    // Comes last, since big is read until here.
    field_.remove(big);
}

} // namespace pebpeb::mode_game
