#pragma once

#include "framework/records.h"

// The rules of the hearts, which pay for rounds: a bar of `PLAYMAX` that refills by itself, and a stock beyond it.
namespace pebpeb {

/// A stock of this many takes no presents, and its owner is not offered the exchange.
inline constexpr std::int64_t fullStock = 100;

bool hasHeart(const Player& player);

/// Fills the bar, and puts the rest into the stock.
void shareOutHearts(Player& player, std::int64_t hearts);

/// Takes a round's heart, from the stock if there is one. Taking from a full bar starts the wait for the next.
void spendHeart(Player& player, UnixTime now);

/// Whether a whole `BASETIME` has passed since the wait began.
bool intervalRunOut(const Player& player, UnixTime now);
/// Whether the bar has room and a heart is owed to it.
bool refillDue(const Player& player, UnixTime now);
/// Adds a heart for each whole `BASETIME` that has passed, as far as the bar has room, and keeps the time
/// left over. Hearts that find the bar full are dropped, and the wait moves on all the same.
void refillHearts(Player& player, UnixTime now);

} // namespace pebpeb
