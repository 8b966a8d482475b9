#pragma once

#include "views/mode_home/login_bonus.h"

namespace pebpeb::mode_home {

/// Shows the days of the cycle, picks today's creature and turns it into the diamonds that have brought the player to
/// `balance`. The OK button removes it all and calls `onClosed`.
void showLoginBoard(Game& game, Node storyGroup, LoginBonus bonus, std::int64_t balance, Callback onClosed);

} // namespace pebpeb::mode_home
