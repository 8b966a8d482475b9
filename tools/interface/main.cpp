// Draws the interface: buttons, plates, digits and effects.

#include "families.h"

int main(int argc, char** argv) {
    using namespace pebpeb::art;
    return runGenerator(argc, argv, [](Portfolio& portfolio) {
        // The braced list compiles only while its functions share one type. They fill the same
        // portfolio in this order.
        for (const auto draw : {drawBackdrops, drawBalloon, drawBanners, drawBars, drawBeaker, drawButtons, drawDigits,
                                drawEffects, drawLoginBonus, drawMarks, drawPanels, drawRows})
            draw(portfolio);
    });
}
