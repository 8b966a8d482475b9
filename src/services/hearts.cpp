/*
 * Works on the player's record in memory alone, so the caller has to save what changes.
 */
#include "services/hearts.h"

#include <algorithm>

namespace pebpeb {

bool hasHeart(const Player& player) {
    return player.play > 0 || player.stock > 0;
}

void shareOutHearts(Player& player, std::int64_t hearts) {
    // A bar already above PLAYMAX takes none, rather than a negative share that would swell the
    // stock.
    const std::int64_t intoBar = std::min(hearts, std::max<std::int64_t>(PLAYMAX - player.play, 0));
    player.play += intoBar;
    player.stock += hearts - intoBar;
}

void spendHeart(Player& player, UnixTime now) {
    if (player.stock > 0) {
        --player.stock;
    } else if (player.play > 0) {
        if (player.play >= PLAYMAX) player.timebase = now;
        --player.play;
    }
}

bool refillDue(const Player& player, UnixTime now) {
    return player.play < PLAYMAX && intervalRunOut(player, now);
}

bool intervalRunOut(const Player& player, UnixTime now) {
    return now - player.timebase >= BASETIME;
}

void refillHearts(Player& player, UnixTime now) {
    if (!intervalRunOut(player, now)) return;
    // After 2.5 intervals, 2 hearts are due and timebase moves on by 2 intervals, which leaves the
    // half to count on.
    const std::int64_t periods = (now - player.timebase) / BASETIME;
    player.play = std::min<std::int64_t>(player.play + periods, PLAYMAX);
    player.timebase += periods * BASETIME;
}

} // namespace pebpeb
