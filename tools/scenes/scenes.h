#pragma once

#include "art/portfolio.h"

namespace pebpeb::art::scenes {

/// A backdrop: the whole screen at twice its size.
inline constexpr Canvas screen{640, 960};

/// The opening card, the title and the loading indicator.
void drawOpening(Portfolio& portfolio);
/// The laboratory behind the hub and behind each level's round.
void drawBackdrops(Portfolio& portfolio);
void drawGuide(Portfolio& portfolio);
void drawFoods(Portfolio& portfolio);
/// The icons of equipment and start items.
void drawUpgrades(Portfolio& portfolio);
/// One card for each play tip.
void drawTips(Portfolio& portfolio);
void drawFeverCutIn(Portfolio& portfolio);

} // namespace pebpeb::art::scenes
