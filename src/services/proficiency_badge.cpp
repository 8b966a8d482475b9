#include "services/proficiency_badge.h"

#include "framework/digits.h"
#include "framework/display.h"

#include <algorithm>

namespace pebpeb {
namespace {

constexpr int levelsPerBigCrown = 20;
constexpr int bigCrownsPerRow = 10;
/// The badge has room for two rows, and the last mission fills 12 places. Only a damaged record claims more: any client
/// of a shared server may write one for another player, and it may claim millions of crowns, each a picture.
constexpr int mostBigCrowns = 2 * bigCrownsPerRow;

void drawLevel(Node group, int level) {
    const Node digits = group.addGroup().at(-113, 5);
    drawNumOld(digits, level, {}, Align::Center, {"book", 13, 0.5});
    shrinkToWidth(digits, 42);
}

void drawSmallCrowns(Node group, int count) {
    for (int i = 1; i <= count; ++i) setImage(group, "image/ui/slv_a.png").at(-80 + 11 * i, -12).scaled(0.5);
}

void drawBigCrowns(Node group, int count) {
    const double top = count > bigCrownsPerRow ? -15 : -6;
    for (int i = 0; i < count; ++i) {
        const int column = i % bigCrownsPerRow + 1;
        const int row = i / bigCrownsPerRow + 1;
        setImage(group, "image/ui/slv_b.png").at(-87 + 21.25 * column, top + 15 * row).scaled(0.5);
    }
}

} // namespace

void makeSLVview(Node group, const Missions& missions) {
    const int level = getSLV(missions);
    setImage(group, "image/ui/slv_base.png").scaled(0.5);
    drawLevel(group, level);
    drawSmallCrowns(group, level % levelsPerBigCrown);
    drawBigCrowns(group, std::min(level / levelsPerBigCrown, mostBigCrowns));
}

} // namespace pebpeb
