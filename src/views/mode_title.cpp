/*
 * Plays the title animation and waits for a tap that leads to the home view. `mode_` steers it:
 * the end of the logo's animation, or an earlier tap through `skipFunc`, makes it `Settled`; the
 * next `play` shows the prompt and moves on to `WaitingForTap`. That last step keeps the prompt
 * from being added again on later calls.
 */
#include "views/mode_title.h"

#include "framework/display.h"
#include "framework/game.h"
#include "framework/motion.h"
#include "framework/push.h"

#include <utility>

namespace pebpeb {

void ModeTitle::init(const Post&) {
    game.bgm.free();
    game.bgm.stop(10);
    game.bgm.load(music::title);
    game.bgm.play(100);
    game.loading.stopFunc();

    bgGroup_.addRect(screen, colors::white);
    flyInScenery();
    slideInLogo();
}

void ModeTitle::play() {
    if (mode_ == Mode::Animating) game.platform.adverts.removeNetworkViews();
    if (mode_ == Mode::Settled) showPrompt();
}

void ModeTitle::touch(const Touch& event) {
    if (event.phase != Phase::Ended) return;
    if (mode_ == Mode::WaitingForTap) {
        start();
    } else {
        skipFunc();
    }
}

void ModeTitle::flyInScenery() {
    scenery_ = addBackground(bgGroup_, "image/screen/top.png");
    // The resting pose is saved before the next line moves the scenery away, as both the animation
    // and `skipFunc` need it.
    sceneryPose_ = scenery_.pose();
    scenery_.set({.y = 600, .scale = 2, .alpha = 0}).animate().to(2000ms, sceneryPose_);
}

void ModeTitle::slideInLogo() {
    logo_ = setImage(bgGroup_, "image/screen/title.png", game.LangMaster).at(160, 100).scaled(0.5);
    logoPose_ = logo_.pose();
    logo_.set({.alpha = 0})
        .animate()
        .wait(2200ms)
        .set({.x = 480, .alpha = 1})
        .to(400ms, {.x = 160}, Ease::InExpo)
        .to(50ms, {.x = 100, .xScale = 0.25, .yScale = 0.6})
        .to(100ms, {.x = 160, .y = 80, .scale = 0.5})
        .to(100ms, {.y = 100})
        .wait(200ms)
        .then([this] {
            Push(game, logo_, [this] { game.sound.play(se::lvup); });
            mode_ = Mode::Settled;
        });
}

void ModeTitle::skipFunc() {
    scenery_.set(sceneryPose_).cancelTransitions();
    logo_.set(logoPose_).cancelTransitions();
    mode_ = Mode::Settled;
}

void ModeTitle::showPrompt() {
    roopMotion(setImage(buttonGroup_, "image/screen/start.png").at(160, 440).scaled(0.5), 500ms, {{.alpha = 0}});
    const Node version = drawText(bgGroup_, "v" + game.setting.AppVersion, {.size = 10});
    placeRight(version, screen.right(), version.height() / 2);
    mode_ = Mode::WaitingForTap;
}

void ModeTitle::start() {
    // The flag lets the sound play for the first tap alone, while further taps still ask for the
    // home view.
    if (std::exchange(startFlag_, false)) game.sound.play(se::button);
    game.gm.setView(ViewId::mode_home);
}

} // namespace pebpeb
