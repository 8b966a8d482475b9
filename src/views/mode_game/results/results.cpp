#include "views/mode_game/results/results.h"

#include "framework/game.h"

namespace pebpeb::mode_game {

void submitScore(Game& game, Node, RoundOutcome) {
    game.gm.setView(ViewId::mode_home, Post{});
}

} // namespace pebpeb::mode_game
