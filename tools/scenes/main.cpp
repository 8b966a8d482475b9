// Draws the scenes and illustrations: backdrops, the title, the guide, foods, upgrade icons and play tips.

#include "scenes.h"

int main(int argc, char** argv) {
    using namespace pebpeb::art;
    return runGenerator(argc, argv, [](Portfolio& portfolio) {
        scenes::drawOpening(portfolio);
        scenes::drawBackdrops(portfolio);
        scenes::drawGuide(portfolio);
        scenes::drawFoods(portfolio);
        scenes::drawUpgrades(portfolio);
        scenes::drawTips(portfolio);
        scenes::drawFeverCutIn(portfolio);
    });
}
