#include "services/diamond_shop.h"

#include "framework/balloon.h"
#include "framework/display.h"
#include "framework/game.h"
#include "framework/push.h"

namespace pebpeb {

void inappMenu(Game& game, Node parent, Callback) {
    const Node popup = (parent ? parent : game.gm.camera.children().back()).addGroup();
    game.sound.play(se::crick);
    addCover(popup, 200);
    setImage(popup, "image/ui/widow_etc.png").at(160, 170).scaled(0.5);
    addSpeech(popup, game.text(Text::DiamondShopGuide), {220, 380});
    addButton(game, popup, "image/ui/batsu.png", {282, 72}, [&game, popup] {
        game.sound.play(se::crick);
        popup.remove();
    });
}

} // namespace pebpeb
