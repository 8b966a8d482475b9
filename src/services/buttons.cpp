/*
 * Builds the shared buttons on top of addButton and Push. The close and back buttons go through
 * addClickButton, which plays the click and then runs the caller's action, so they sound alike.
 * Row buttons and lively ones go to Push directly, and no click is added to them here.
 */
#include "services/buttons.h"

#include "framework/display.h"
#include "framework/game.h"
#include "framework/motion.h"
#include "framework/push.h"

namespace pebpeb {

Node addClickButton(Game& game, Node parent, const std::string& path, Point at, Callback action) {
    return addButton(game, parent, path, at, [&game, action = std::move(action)] {
        game.sound.play(se::crick);
        action();
    });
}

void addCloseButton(Game& game, Node parent, Point at, Callback onClose) {
    addClickButton(game, parent, "image/ui/batsu.png", at, std::move(onClose));
}

void addBackButton(Game& game, Node parent, Callback onBack) {
    addClickButton(game, parent, "image/ui/button_back.png", {25, 455}, std::move(onBack));
}

void addBackToHub(Game& game, Node parent) {
    addBackButton(game, parent, [&game] { game.gm.setView(ViewId::mode_home, Post{}); });
}

Node makeRowButton(Game& game, Node row, Callback action) {
    return Push(game, row, std::move(action), PressFeedback::No);
}

Node addLevelPicture(Node parent, int level) {
    return setImage(parent, "image/ui/button_lv" + std::to_string(level) + ".png");
}

void breathe(Node node) {
    // The target is relative to the node's present scale, 0.495 for a node at 0.5, so the node has
    // to be scaled before this call.
    repeatMotionB(node, 300ms, {.scale = node.xScale() * 0.99});
}

Node makeLively(Game& game, Node node, Callback action) {
    breathe(node);
    return Push(game, node, [node, action = std::move(action)] {
        breathe(node);
        action();
    });
}

} // namespace pebpeb
