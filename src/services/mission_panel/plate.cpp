/*
 * Puts a mission's icon, text and reward into one group whose coordinates count from its centre,
 * so that a caller can move or scale the whole. `drawPlate` serves rows and cards alike, while
 * `drawProgress` adds its line to a plate that is already drawn. Types without an icon or a
 * progress line yield an empty node or string there.
 */
#include "services/mission_panel/plate.h"

#include "catalogue/mission_text.h"
#include "framework/display.h"
#include "framework/game.h"

#include <algorithm>

namespace pebpeb::mission_panel {
namespace {

constexpr TextStyle lettering{13, colors::ink};
constexpr double textLeft = -108;
constexpr double firstLine = -12;
constexpr double secondLine = 12;
constexpr double iconSize = 28;

Node fitInto(Node picture, double size) {
    return picture.scaled(size / std::max(picture.width(), picture.height()));
}

/// Dead for the missions that have none.
Node drawIcon(Node plate, const MissionData& mission) {
    using enum MissionType;
    switch (mission.type) {
    case catchCreature:
    case useItemInRound: return drawThing(plate, mission.no, iconSize);
    case catchInRound: return drawThing(plate, mission.no, iconSize, 2);
    case buyHearts: return fitInto(setImage(plate, "image/ui/heart.png"), iconSize);
    default: return {};
    }
}

std::string progressLine(const Game& game, MissionType type, std::int64_t progress) {
    using enum MissionType;
    const std::string count = std::to_string(progress);
    switch (type) {
    case score: return game.text(Text::CurrentRecord) + "Score" + count;
    case catchCreature: return game.text(Text::CurrentCount) + count + game.text(Text::CreaturesUnit);
    case catchInRound: return game.text(Text::LastRecord) + count + game.text(Text::CreaturesUnit);
    case comboInRound: return game.text(Text::CurrentRecord) + count + game.text(Text::ComboUnit);
    case useItemInRound:
    case mutationsInRound: return game.text(Text::LastRecord) + count + game.text(Text::TimesUnit);
    default: return {};
    }
}

} // namespace

Node drawThing(Node parent, SpawnCode thing, double size, int frame) {
    constexpr double bodyShare = 0.7;
    // Negative codes are food. `frame` counts for creatures alone.
    if (thing < 0) return fitInto(setImage(parent, foodPicture(thing)), size);
    if (thing == stoneCode) return fitInto(setImage(parent, "image/effect/stone_3_3.png"), size);
    // A creature's body takes up 0.7 of its picture, so a size of 28 needs a picture scaled to 40.
    return fitInto(setImage(parent, charaImage(thing, frame)), size / bodyShare);
}

Node drawPlate(const Game& game, Node parent, const ListedMission& mission) {
    const Node plate = parent.addGroup();
    setImage(plate, "image/ui/mission_list.png").scaled(0.5);
    drawIcon(plate, mission.record).at(-131, -5);

    const std::string text = missionText(game.LangMaster, mission.record, mission.open.easeStep);
    // Shrunk before it is placed, because the left edge depends on the final width.
    placeLeft(shrinkToWidth(drawText(plate, text, lettering), 225), textLeft, firstLine);

    setImage(plate, "image/ui/icon_diamond.png").at(78, secondLine).scaled(0.5);
    placeLeft(drawText(plate, "+" + std::to_string(mission.record.reward), lettering), 91, secondLine);
    return plate;
}

void drawProgress(const Game& game, Node plate, const ListedMission& mission) {
    const std::string line = progressLine(game, mission.record.type, mission.open.progress);
    // From -108 a width of 170 ends at 62 at most, short of the diamond centred at 78 on the same
    // line.
    if (!line.empty()) placeLeft(shrinkToWidth(drawText(plate, line, lettering), 170), textLeft, secondLine);
}

} // namespace pebpeb::mission_panel
