#pragma once

#include "views/mode_home/layers.h"

namespace pebpeb {
class Game;
}

namespace pebpeb::mode_home {

struct StartMenuListener {
    /// Is given the place of the start button.
    std::function<void(Point)> onStart;
    Callback onItemShop;
    /// The mission panel has changed missions or diamonds.
    Callback onMissionsChanged;
    Callback onBack;
};

/// Opens the last screen before a round: the start items, the diamonds, the open missions and the start button.
void openStartMenu(Game& game, const Layers& layers, int level, StartMenuListener listener);

} // namespace pebpeb::mode_home
