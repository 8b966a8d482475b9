#include "services/mission_panel.h"

#include "framework/game.h"

namespace pebpeb {

bool mission(Game& game, Node, Node, MissionContext, Callback) {
    game.loading.stopFunc();
    return false;
}

} // namespace pebpeb
