/*
 * Turns a view id into a new view of the matching class. The view is made through `own` on the
 * group that is also handed to it, and the caller gets it as a plain `View`, so it needs to know
 * none of the classes.
 */
#include "app/view_table.h"

#include "views/mode_custom/mode_custom.h"
#include "views/mode_friend/mode_friend.h"
#include "views/mode_game/mode_game.h"
#include "views/mode_home/mode_home.h"
#include "views/mode_logo.h"
#include "views/mode_mission/mode_mission.h"
#include "views/mode_ranking/mode_ranking.h"
#include "views/mode_title.h"
#include "views/mode_title_message.h"

namespace pebpeb {

std::shared_ptr<View> makeView(Game& game, ViewId id, Node gameGroup) {
    switch (id) {
    case ViewId::mode_logo: return gameGroup.own<ModeLogo>(game, gameGroup);
    case ViewId::mode_title_message: return gameGroup.own<ModeTitleMessage>(game, gameGroup);
    case ViewId::mode_home: return gameGroup.own<ModeHome>(game, gameGroup);
    case ViewId::mode_game: return gameGroup.own<ModeGame>(game, gameGroup);
    case ViewId::mode_mission: return gameGroup.own<ModeMission>(game, gameGroup);
    case ViewId::mode_custom: return gameGroup.own<ModeCustom>(game, gameGroup);
    case ViewId::mode_friend: return gameGroup.own<ModeFriend>(game, gameGroup);
    case ViewId::mode_ranking: return gameGroup.own<ModeRanking>(game, gameGroup);
    // The title is also what an id outside the listed ones gets. Without a `default`, a compiler
    // can warn of a new id that has no case.
    case ViewId::mode_title: break;
    }
    return gameGroup.own<ModeTitle>(game, gameGroup);
}

} // namespace pebpeb
