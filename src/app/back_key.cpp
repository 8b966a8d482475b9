#include "app/back_key.h"

#include "framework/game.h"

namespace pebpeb {

void onKeyEvent(Game& game, const KeyEvent& event) {
    // An interstitial covers the whole screen, and the key closes it before it asks anything behind it.
    if (!event.released || game.platform.adverts.takeBackKey()) return;
    game.platform.dialogs.showAlert({"確認", "アプリを終了しますか？", {"いいえ", "はい"}}, [&game](int button) {
        if (button == 1) game.exitApp();
    });
}

} // namespace pebpeb
