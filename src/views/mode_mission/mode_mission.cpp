/*
 * Builds the mission screen in two stages. `init` draws the frame and starts the loading
 * indicator, and `draw` adds the balance, level badge and missions once the back end's time has
 * arrived.
 */
#include "views/mode_mission/mode_mission.h"

#include "framework/alerts.h"
#include "framework/backend.h"
#include "framework/game.h"
#include "services/buttons.h"
#include "services/mission_panel.h"
#include "services/proficiency_badge.h"

namespace pebpeb {

void ModeMission::init(const Post&) {
    game.bgm.switchTo(music::other);
    game.loading.playFunc();
    addListPaper(bgGroup_);
    addListBars(buttonGroup_, "image/ui/mission");
    addBackToHub(game, buttonGroup_);
    checkBackEnd();
}

void ModeMission::checkBackEnd() {
    // `draw` reads the player and the missions without a test of its own, so it must be reached
    // only through this check.
    if (!game.MASTERS || !game.PLAYERS || !game.MISSIONS) return showNetworkError(game);
    getDBtime(game, whileOpen([this](std::optional<UnixTime> time) {
                  if (!time) return showNetworkError(game);
                  draw();
              }));
}

void ModeMission::draw() {
    drawBarBalance(diamondGroup_, game.PLAYERS->diamond);
    makeSLVview(popGroup_.addGroup().at(160, 285), *game.MISSIONS);
    mission(game, popGroup_, textGroup_, MissionContext::mission,
            [this] { game.gm.setView(ViewId::mode_mission, Post{}); });
    list_.scrollToTop();
}

} // namespace pebpeb
