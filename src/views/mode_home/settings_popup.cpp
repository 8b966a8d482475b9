/*
 * Fills `textGroup` with a cover, a small window, the sound switches and a close button, which
 * clears the whole group and so removes itself as well.
 */
#include "views/mode_home/settings_popup.h"

#include "framework/display.h"
#include "framework/game.h"
#include "services/buttons.h"
#include "services/sound_switches.h"
#include "services/windows.h"

namespace pebpeb::mode_home {

void openSettings(Game& game, Node textGroup) {
    game.sound.play(se::button);
    addCover(textGroup, 150);
    addSmallWindow(textGroup, 220);
    addSoundSwitches(game, textGroup, {110, 218}, {210, 218});
    addCloseButton(game, textGroup, {275, 140}, [textGroup] { allDelete(textGroup); });
}

} // namespace pebpeb::mode_home
