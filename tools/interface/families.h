#pragma once

#include "art/portfolio.h"

// Each family of pictures has a file of its own. The game shows most of them at half their size, so two pixels here
// are one unit of the screen.
namespace pebpeb::art {

void drawBackdrops(Portfolio& portfolio);
void drawBalloon(Portfolio& portfolio);
void drawBanners(Portfolio& portfolio);
void drawBars(Portfolio& portfolio);
void drawBeaker(Portfolio& portfolio);
void drawButtons(Portfolio& portfolio);
void drawDigits(Portfolio& portfolio);
void drawEffects(Portfolio& portfolio);
void drawLoginBonus(Portfolio& portfolio);
void drawMarks(Portfolio& portfolio);
void drawPanels(Portfolio& portfolio);
void drawRows(Portfolio& portfolio);

} // namespace pebpeb::art
