/*
 * Shows the logo in the picture that suits the screen's shape, and moves on to the title message
 * when `wait_` has run down or a touch ends.
 */
#include "views/mode_logo.h"

#include "framework/display.h"
#include "framework/game.h"

namespace pebpeb {

void ModeLogo::init(const Post&) {
    constexpr bool portrait = screen.height > screen.width;
    addBackground(gameGroup, portrait ? "extension/logo/logo_vertical.png" : "extension/logo/logo_parallel.png");
}

void ModeLogo::play() {
    // The test comes before the decrement: starting from 60, the first 61 calls only count, and
    // the 62nd changes the view.
    if (wait_-- < 0) game.gm.setView(ViewId::mode_title_message);
}

void ModeLogo::touch(const Touch& event) {
    if (event.phase == Phase::Ended) game.gm.setView(ViewId::mode_title_message);
}

} // namespace pebpeb
