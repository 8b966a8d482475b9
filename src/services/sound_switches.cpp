#include "services/sound_switches.h"

#include "framework/game.h"
#include "framework/push.h"

#include <fmt/core.h>

namespace pebpeb {
namespace {

/// Draws the switch of a sound or music player into `holder`, in place of the one that is there.
template <class AudioPlayer>
void drawSwitch(Game& game, Node holder, AudioPlayer& player, std::string_view name) {
    holder.removeChildren();
    const std::string path = fmt::format("image/ui/button_{}_{}.png", name, player.volume() == 0 ? "off" : "on");
    addButton(game, holder, path, {}, [&game, holder, &player, name] {
        player.toggle();
        game.sound.play(se::crick);
        drawSwitch(game, holder, player, name);
    });
}

} // namespace

void addSoundSwitches(Game& game, Node parent, Point effectsAt, Point musicAt) {
    drawSwitch(game, parent.addGroup().at(effectsAt), game.sound, "se");
    drawSwitch(game, parent.addGroup().at(musicAt), game.bgm, "bgm");
}

} // namespace pebpeb
