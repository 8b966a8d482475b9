#pragma once

#include "engine/node.h"

namespace pebpeb {

class Game;

/// The screen that shows the panel: a round's result, the hub's start menu or the mission view.
enum class MissionContext { result, title, mission };

/// Draws the open missions into `listGroup`, as rows at x 160 and y 60, 120 and 180. It hands out missions until three
/// are open, clears those that are reached and pays for them, and stops the loading indicator once it has no more to
/// save. Tells whether it paid rewards.
///
/// Hints, the offer of an easier target and the celebration go into `popupGroup`, which closing one empties.
/// The panel never redraws itself: after a change it calls `onDone`, in a later frame and only while its rows exist,
/// and the caller rebuilds its screen.
bool mission(Game& game, Node listGroup, Node popupGroup, MissionContext context, Callback onDone);

} // namespace pebpeb
