/*
 * Scales the centred curtain by its own height, so that it hangs 510 units high whatever the
 * picture's size.
 */
#include "views/mode_game/curtain.h"

#include "framework/display.h"

namespace pebpeb::mode_game {

Node addCurtain(Node parent) {
    constexpr double height = 510;
    const Node curtain = setImage(parent, "image/ui/curtain.png").at(screen.centre());
    return curtain.scaled(height / curtain.height());
}

} // namespace pebpeb::mode_game
