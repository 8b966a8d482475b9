// The plates of the lists' rows. Rows are stacked without a gap, so each keeps a little air inside its canvas.

#include "families.h"
#include "icons.h"

namespace pebpeb::art {
namespace {

using namespace palette;

constexpr Canvas narrowRow{368, 100};

Svg row(Canvas canvas, Colour colour = cream) {
    return plate(canvas.box().inset(1), 20, colour);
}

/// The name is written in dark above the well, and the score in white inside it.
Svg rankingRow(Colour colour) {
    return row(narrowRow, colour) + well({94, 50, 236, 31}, 16);
}

/// Lies behind a mission's icon, and stands in for it where a mission has none.
Svg emblem(Point centre) {
    return fill(circle(centre, 35), sand, 0.6) + fill(star(centre, 5, 21, 11, 3), wood, 0.6);
}

Svg medal(std::string_view place, Colour metal, Colour band) {
    const Point centre{45, 43};
    return outlined(Shape{"M28 56L19 84L32 80L39 89L46 62ZM62 56L71 84L58 80L51 89L44 62Z"}, band, 2.5) +
           outlined(star(centre, 14, 33, 28, 3), shaded(metal), 2.5) +
           stroke(circle(centre, 22), darker(metal, 0.25), 2) + caption(place, centre, 36);
}

} // namespace

void drawRows(Portfolio& portfolio) {
    const auto addPlain = [&](const std::string& list, Canvas canvas) {
        portfolio.add("image/ui/" + list + "_list", canvas, row(canvas));
    };
    constexpr Canvas missionRow{620, 116};
    portfolio.add("image/ui/mission_list", missionRow, row(missionRow) + emblem({48, 48}));

    addPlain("present", {600, 100});
    addPlain("friend", narrowRow);
    // The plate starts behind the upgrade's icon, which is as tall as the row.
    portfolio.add("image/ui/custom_list", {620, 100}, plate({40, 6, 579, 88}, 20));

    const auto addRanking = [&](const std::string& rank, const Svg& content) {
        portfolio.add("image/ui/ranking_list_" + rank, narrowRow, content);
    };
    addRanking("1", rankingRow(lighter(yellow, 0.15)) + medal("1", gold, red));
    addRanking("2", rankingRow(silver) + medal("2", silver, blue));
    addRanking("3", rankingRow(lighter(bronze, 0.3)) + medal("3", bronze, green));
    // The rank's digits are small and pale, so they get a dark ground. The black dashes for no rank must show on it
    // too.
    const Svg number =
        well({7, 21, 85, 30}, 15, darker(wood, 0.25)) + letter("No.", {30, 36}, {.size = 16, .outline = 0});
    addRanking("4", rankingRow(cream) + number);
    addRanking("my", rankingRow(lighter(pink, 0.3)) + number);
}

} // namespace pebpeb::art
