/*
 * Runs one round as a small state machine that moves from waiting to playing, then time up, then
 * the bonus chain. The per-frame call picks its work by that state, while the clock's two timers
 * run beside it: the fast one drives the waiting spot and fever, the slow one the low-time
 * warning. Until the round is started the state is waiting, so a frame does nothing.
 */
#include "views/mode_game/round.h"

#include "framework/display.h"
#include "views/mode_game/field/bodies.h"

#include <fmt/core.h>

namespace pebpeb::mode_game {
namespace {

constexpr int warningSeconds = 10;

Node addLevelBackground(Node layer, int rank) {
    // The factor comes from the height alone, so a picture 800 high on a screen of 1200 is scaled
    // by 1.5.
    const Node bg = setImage(layer, fmt::format("image/bg/{}.png", rank)).at(screen.centre());
    return bg.scaled(screen.height / bg.height());
}

} // namespace

// `firstFlag_` is read once, so a player who learns to collect during this round still draws by
// the earlier answer until the next one.
Round::Round(Game& game, const Layers& layers, int rank, const Missions::Open& openMissions)
    : game_(game), layers_(layers), firstFlag_(tipWasShown(game, static_cast<int>(PlayTip::collect))),
      rules_(RoundRules::ofLevel(rank)), missions_(openMissions), bg_(addLevelBackground(layers.bgGroup, rank)) {
    startWorld(game.engine.physics, layers.gameGroup);
    setCageFunc(game.engine.physics, layers, beakerNo);
}

void Round::start(Callback onCurtain) {
    onCurtain_ = std::move(onCurtain);
    game_.bgm.load(music::stage);
    game_.bgm.play(1);
    clock_.start(layers_.gameGroup, {.onTick = [this] { alwaysTimeFnc(); }, .onSecond = [this] { roundTimeFnc(); }});
    tips_.makeStory(PlayTip::collect);
    mode_ = Mode::playing;
}

void Round::play() {
    switch (mode_) {
    case Mode::waiting: return;
    case Mode::playing:
        field_.pebpebMain();
        scoreUpdate();
        // A fever runs to its end, and may win back seconds meanwhile.
        if (clock_.roundTimer() <= 0 && !fever_.feverFlag()) mode_ = Mode::timeUp;
        break;
    // The frame that sees 0 still finishes its effects; the ending begins one frame later.
    case Mode::timeUp: endRound(); return;
    case Mode::bonusChain: scoreUpdate(); break;
    }
    effects_.animFuncEffect();
}

void Round::alwaysTimeFnc() {
    waitingSpot_.tick();
    fever_.tick();
}

void Round::roundTimeFnc() {
    // At 0 this is false, which switches the warning off. So does a burst that lifts the time
    // above 10 again.
    const bool runningOut = clock_.roundTimer() > 0 && clock_.roundTimer() <= warningSeconds;
    hud_.warn(runningOut);
    if (runningOut) game_.sound.play(se::stone);
}

void Round::scoreUpdate() {
    hud_.showScore(score_.total());
    hud_.showCombo(combo_.length());
    // The combo length is empty when there is nothing to show, and the 0 passed then raises no
    // mission.
    missions_.reachCombo(combo_.length().value_or(0));
    hud_.showSeconds(clock_.roundTimer());
    fever_.show();
    combo_.checkTimeOut();
}

void Round::endRound() {
    // Set first, so that the next frame cannot end the round a second time.
    mode_ = Mode::bonusChain;
    // It may have opened in the very frame in which the time ran out. Closed first, it lets go of the clock before
    // the seconds stop for good.
    pauseMenu_.close();
    clock_.endRound();
    bonusChain_.roundEndFunc([this] {
        onCurtain_();
        clock_.stop();
    });
}

Field::Hooks Round::fieldHooks() {
    // Evaluated anew for each draw. The hooks use `finger_`, which is built after `field_`, so
    // they must not run during construction.
    return {.moment =
                [this] {
                    return SpawnMoment{clock_.full() || clock_.roundEndFlag(), fever_.feverFlag(), firstFlag_};
                },
            .onPress = [this](const ThingRef& thing, Point at) { finger_.pebpebTouch(thing, at); }};
}

AutoCollect Round::autoCollect() {
    return [this](const ThingRef& thing) { finger_.autoCollect(thing); };
}

} // namespace pebpeb::mode_game
