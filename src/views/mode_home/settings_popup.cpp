#include "views/mode_home/settings_popup.h"

#include "framework/display.h"
#include "framework/game.h"
#include "framework/push.h"
#include "services/sound_switches.h"

namespace pebpeb::mode_home {

void openSettings(Game& game, Node textGroup) {
    game.sound.play(se::button);
    addCover(textGroup, 150);
    setImage(textGroup, "image/ui/window_shop_pop.png").at(160, 220).scaled(0.5);
    addSoundSwitches(game, textGroup, {110, 218}, {210, 218});
    addButton(game, textGroup, "image/ui/batsu.png", {275, 140}, [&game, textGroup] {
        allDelete(textGroup);
        game.sound.play(se::crick);
    });
}

} // namespace pebpeb::mode_home
