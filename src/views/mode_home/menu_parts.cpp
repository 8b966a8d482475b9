#include "views/mode_home/menu_parts.h"

#include "framework/display.h"
#include "framework/game.h"
#include "framework/motion.h"
#include "framework/push.h"

namespace pebpeb::mode_home {

void breathe(Node node) {
    repeatMotionB(node, 300ms, {.scale = node.xScale() * 0.99});
}

Node makeLively(Game& game, Node node, Callback action) {
    breathe(node);
    return Push(game, node, [node, action = std::move(action)] {
        breathe(node);
        action();
    });
}

void addShade(Node parent) {
    parent.addRect(screen, {70, 30, 120, 140});
}

Node addLevelPicture(Node parent, int level) {
    return setImage(parent, "image/ui/button_lv" + std::to_string(level) + ".png");
}

void addBackButton(Game& game, Node parent, Callback onBack) {
    addButton(game, parent, "image/ui/button_back.png", {28, 454}, [&game, onBack = std::move(onBack)] {
        game.sound.play(se::crick);
        onBack();
    });
}

Animation slideIn(Node node, Point offset, Millis duration) {
    const Point place = node.position();
    node.at(place.x + offset.x, place.y + offset.y);
    return node.animate().to(duration, {.x = place.x, .y = place.y}, Ease::OutExpo);
}

} // namespace pebpeb::mode_home
