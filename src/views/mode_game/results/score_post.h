#pragma once

#include "framework/records.h"

#include <functional>

namespace pebpeb {
class Game;
}

namespace pebpeb::mode_game {

enum class PostOutcome { Posted, NothingToPost, Failed };

/// Stores the score in the player's account as the level's best and as the day's best, where it is either. `MASTERS`
/// follows once the back end has it. When the server's time cannot be read, `onOutcome` is never called.
void postScore(Game& game, int level, std::int64_t score, std::function<void(PostOutcome)> onOutcome);

} // namespace pebpeb::mode_game
