#pragma once

#include "engine/node.h"

namespace pebpeb {
class Game;
}

namespace pebpeb::mode_home {

struct PlayMenuListener {
    std::function<void(int level)> onLevel;
    Callback onBack;
};

/// Slides the choice of a game level into `popGroup`, with the player's proficiency and a hint from the guide.
void openPlayMenu(Game& game, Node popGroup, PlayMenuListener listener);

} // namespace pebpeb::mode_home
