#pragma once

#include "framework/view.h"

namespace pebpeb::mode_home {

struct MainButtonsListener {
    /// Missions, the upgrade shop, friends or the ranking.
    std::function<void(ViewId)> onSideView;
    Callback onCommunity;
    Callback onSettings;
    Callback onPlay;
};

/// The buttons of the main screen. Until a mission is cleared, all but two are grey; the ranking's comes with level 3.
void addMainButtons(Game& game, Node buttonGroup, const MainButtonsListener& listener);

} // namespace pebpeb::mode_home
