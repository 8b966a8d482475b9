#pragma once

#include "engine/node.h"
#include "framework/records.h"

// The diamonds for coming back, paid once a calendar day on a cycle of ten days.
namespace pebpeb {
class Game;
}

namespace pebpeb::mode_home {

struct LoginBonus {
    /// Of the cycle, from 1.
    int day = 1;
    int diamonds = 0;
};

/// What is due when the last bonus was paid on another date, by the device's time zone. Days missed do not count.
std::optional<LoginBonus> dueLoginBonus(const Player& player, UnixTime now);

/// Pays the bonus if one is due and the player has cleared a mission, and tells whether it does. Once that is saved
/// it shows the board in `storyGroup`, whose OK button calls `onClosed`.
bool loginBonus(Game& game, Node storyGroup, Callback onClosed);

} // namespace pebpeb::mode_home
