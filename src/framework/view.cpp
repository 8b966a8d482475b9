/*
 * Ends the view, then the app, when the exit event comes.
 */
#include "framework/view.h"

#include "framework/game.h"

namespace pebpeb {

void View::endOnExit(SystemEvent event) const {
    if (event != SystemEvent::Exit) return;
    game.gm.leaveView();
    game.exitApp();
}

} // namespace pebpeb
