/*
 * Builds the two popups in a group that the caller lends, and changes no record itself. The hint
 * closes with its own OK button; the offer leaves price, balance check and buttons to
 * `openPriceWindow` and passes the caller's callbacks through. Both close by emptying the whole
 * group, cover included.
 */
#include "services/mission_panel/popups.h"

#include "catalogue/mission_text.h"
#include "framework/balloon.h"
#include "framework/display.h"
#include "framework/game.h"
#include "services/buttons.h"
#include "services/diamond_count.h"
#include "services/mission_panel/plate.h"
#include "services/price_window.h"

namespace pebpeb::mission_panel {
namespace {

Node drawArrow(Node parent, double rotation, double scale) {
    return setImage(parent, "image/effect/arrow.png").set({.scale = scale, .rotation = rotation});
}

void drawTarget(const Game& game, Node window, const MissionData& mission, int easeStep, double y) {
    shrinkToWidth(drawText(window, missionText(game.LangMaster, mission, easeStep), {12, colors::ink}), 200).at(160, y);
}

} // namespace

void openHint(Game& game, Node popupGroup, const MissionHint& hint) {
    game.sound.play(se::button);
    addCover(popupGroup, 150);

    const Node content = popupGroup.addGroup().at(130, 200);
    // The balloon is fitted around what this holds, which must be centred whatever the pictures' shapes.
    content.addRect(Rect::around({}, {180, 100}), colors::white);
    drawText(content, game.text(Text::HintHeading), {14, colors::speech}).at(0, -36);
    // A creature at size 44 has a picture of about 63, which from 55 reaches 86 sideways and stays
    // within the 90 of the white ground.
    drawThing(content, hint.first, 44).at(-55, 14);
    drawArrow(content, 90, 0.4).at(0, 14);
    drawThing(content, hint.second, 44).at(55, 14);
    // Comes after the pictures, since the balloon is fitted to what `content` holds by now.
    makeNavi(content);

    addClickButton(game, popupGroup, "image/ui/ok.png", {160, 300}, [popupGroup] { allDelete(popupGroup); });
}

void openEaseOffer(Game& game, Node popupGroup, const ListedMission& mission, Callback onAccepted,
                   Callback onDiamondsBought) {
    // Accepting does not close the window. The panel lays its own cover into the same group while
    // the purchase is saved.
    const Node window = openPriceWindow(game, popupGroup,
                                        {.price = easePrice,
                                         .y = 256,
                                         .sound = se::button,
                                         .onAccepted = std::move(onAccepted),
                                         .onDiamondsBought = std::move(onDiamondsBought),
                                         .onClose = [popupGroup] { allDelete(popupGroup); }});
    setImage(window, "image/ui/mission_help.png").at(160, 114).scaled(0.5);
    drawTarget(game, window, mission.record, mission.open.easeStep, 146);
    drawArrow(window, 180, 0.25).at(160, 170);
    // The same `easedStep` is stored on purchase, so the target shown here is the one that will
    // count.
    drawTarget(game, window, mission.record, mission.easedStep(), 194);
    drawDiamondCount(window, {102, 226}, game.PLAYERS.value().diamond);

    // The words and their balloon are clear, so the guide stands there alone.
    const Node words = drawText(window, game.text(Text::EaseMissionGuide), {14, colors::speech});
    makeNavi(placeBottomRight(words, {220, 360}).set({.alpha = 0}));
}

} // namespace pebpeb::mission_panel
