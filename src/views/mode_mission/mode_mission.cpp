#include "views/mode_mission/mode_mission.h"

#include "framework/alerts.h"
#include "framework/backend.h"
#include "framework/display.h"
#include "framework/game.h"
#include "framework/push.h"
#include "services/list_frame.h"
#include "services/mission_panel.h"
#include "services/proficiency_badge.h"

namespace pebpeb {
namespace {

/// The list moves between the two bars.
DragListOptions scrolling(Node scrollGroup) {
    const Node bar = setImage(scrollGroup, "image/ui/ranking_scrollbar.png").set({.x = 315, .scale = 0.5, .alpha = 0});
    return {.top = 70, .bottom = 432, .glide = Glide{.retention = 0.94, .anticipates = true}, .bar = {bar, 95, 409}};
}

} // namespace

ModeMission::ModeMission(Game& owner, Node group)
    : View(owner, group), list_(touchGroup_, popGroup_, scrolling(scrollGroup_)) {}

void ModeMission::init(const Post&) {
    game.bgm.switchTo(music::other);
    game.loading.playFunc();
    addListPaper(bgGroup_);
    drawBars();
    checkBackEnd();
}

void ModeMission::drawBars() {
    addListBars(buttonGroup_, "image/ui/mission");
    addButton(game, buttonGroup_, "image/ui/button_back.png", {25, 455}, [this] {
        game.sound.play(se::crick);
        game.gm.setView(ViewId::mode_home, Post{});
    });
}

void ModeMission::checkBackEnd() {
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
