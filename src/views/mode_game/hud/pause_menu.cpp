/*
 * Opens the pause menu over the round and holds the clock for as long as it is up. Closing it
 * releases that hold, while confirming the exit switches to the hub with the hold still in place.
 */
#include "views/mode_game/hud/pause_menu.h"

#include "framework/balloon.h"
#include "framework/display.h"
#include "services/adverts.h"
#include "services/buttons.h"
#include "services/sound_switches.h"
#include "services/windows.h"

namespace pebpeb::mode_game {

PauseMenu::PauseMenu(Game& game, const Layers& layers, RoundClock& clock)
    : game_(game), poseGroup_(layers.poseGroup), clock_(clock) {
    addClickButton(game_, layers.buttonGroup, "image/ui/button_pose.png", {30, 30}, [this] { open(); });
}

// `PlayTips::resume` calls this too, when there may be no menu. The early return then leaves the
// clock alone.
void PauseMenu::close() {
    if (!menu_) return;
    del(menu_);
    clock_.release(RoundClock::Hold::pauseMenu);
}

void PauseMenu::open() {
    // The time may have run out while the button bounced.
    if (clock_.roundEndFlag()) return;
    clock_.hold(RoundClock::Hold::pauseMenu);

    menu_ = poseGroup_.addGroup();
    addCover(menu_, 200);
    addSmallWindow(menu_);
    // The page is a group of its own, so that `confirmExit` can swap the question while the cover,
    // the window and the close button stay.
    page_ = menu_.addGroup();
    addSpeech(page_, game_.text(Text::PauseQuestion), {220, 280});
    addSoundSwitches(game_, page_, {110, 170}, {210, 170});
    addClickButton(game_, page_, "image/ui/button_exit.png", {160, 220}, [this] { confirmExit(); });
    addCloseButton(game_, menu_, {275, 120}, [this] {
        close();
        removeAds(game_);
    });
}

void PauseMenu::confirmExit() {
    allDelete(page_);
    addSpeech(page_, game_.text(Text::LeaveWarning), {220, 270});
    addClickButton(game_, page_, "image/ui/ok.png", {160, 170},
                   [this] { game_.gm.setView(ViewId::mode_home, Post{}); });
}

} // namespace pebpeb::mode_game
