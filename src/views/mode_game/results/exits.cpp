/*
 * Makes buttons that switch the game to another view, with the retry and title buttons as two
 * fixed cases that differ in what they post to the hub.
 */
#include "views/mode_game/results/exits.h"

#include "framework/game.h"
#include "services/buttons.h"

namespace pebpeb::mode_game {

void addExit(Game& game, Node parent, const std::string& picture, Point at, ViewId view, const Post& post) {
    // `view` and `post` are copied because the click comes long after this call has returned.
    addClickButton(game, parent, picture, at, [&game, view, post] { game.gm.setView(view, post); });
}

void addRetryButton(Game& game, Node parent, Point at, int level) {
    addExit(game, parent, "image/ui/button_retry.png", at, ViewId::mode_home, {.play = level});
}

void addTitleButton(Game& game, Node parent, Point at) {
    addExit(game, parent, "image/ui/button_title.png", at, ViewId::mode_home);
}

} // namespace pebpeb::mode_game
