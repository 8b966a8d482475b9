/*
 * Runs the fever as a cycle: orbs fly to the gauge and charge it, `feverFunc` starts the cut-in
 * once it is full, `begin` follows at the cut-in's end, and `tick` counts down to `end`. Two
 * counters hold the state, `fever_` for the charge and `feverTime_` for the time left, and `show`
 * draws the gauge from them.
 */
#include "views/mode_game/fever/fever.h"

#include "framework/display.h"
#include "views/mode_game/fever/pageantry.h"

namespace pebpeb::mode_game {
namespace {

constexpr int feverTimeMax = 300;

} // namespace

Fever::Fever(Game& game, const Layers& layers, Node bg, const RoundRules& rules, RoundClock& clock, PlayTips& tips)
    : game_(game), layers_(layers), bg_(bg), rules_(rules), clock_(clock), tips_(tips),
      gauge_(layers, [this] { feverFunc(); }), feverFlashing_(addFeverDecoration(layers.screenEffectGroup)) {}

void Fever::feverPower(int orbs, Point from, Ease fall) {
    int side = game_.engine.random.between(0, 1) == 0 ? -1 : 1;
    for (int i = 1; i <= orbs; ++i, side = -side) {
        const Node orb = setImage(layers_.effectGroup, "image/effect/feverpower.png").at(from);
        orb.set({.scale = 0.2, .alpha = 0});
        // All orbs start together but take longer to appear, the third 300ms, so they set off one
        // after another.
        orb.animate().to(i * 100ms, {.alpha = 1}).then([this, orb, side, fall] { fly(orb, side, fall); });
    }
}

bool Fever::feverFunc() {
    // With the clock at 0 only the bonus chain may start one.
    if (!gaugeFull() || (clock_.roundTimer() <= 0 && !clock_.roundEndFlag())) return false;
    game_.sound.play(se::fever);
    // Not `switchTo`: a cut-in during a fever fades its music out and in again too.
    game_.bgm.stop(1);
    game_.bgm.load(music::fever);
    game_.bgm.play(1);
    clock_.hold(RoundClock::Hold::cutIn);
    showCutIn(layers_.poseGroup, [this] { begin(); });
    return true;
}

void Fever::tick() {
    // The decrement sits behind the test, so `end` runs once, on the tick from 1 to 0.
    if (feverTime_ > 0 && --feverTime_ == 0) end();
}

void Fever::show() {
    if (feverFlag()) {
        gauge_.showFever(static_cast<double>(feverTime_) / feverTimeMax);
    } else {
        gauge_.showCharge(static_cast<double>(fever_) / rules_.feverMax);
    }
    feverFlashing_.setVisible(feverFlag());
}

void Fever::fly(Node orb, int side, Ease fall) {
    const double farOut = screen.centre().x + side * game_.engine.random.between(140, 180);
    const auto homeIn = [this, orb] {
        orb.animate()
            .to(500ms, {.x = gauge_.feverPoint(), .scale = 0.2}, Ease::InQuad)
            .then([this] { charge(); })
            .thenRemove();
    };
    // Falls for 1000ms while the other chain goes 500ms out and 500ms in, so both arrive together.
    orb.animate().to(1000ms, {.y = 460}, fall);
    orb.animate().to(500ms, {.x = farOut, .scale = 0.5}, Ease::OutQuad).then(homeIn);
}

void Fever::charge() {
    // Sounds for the orb that fills the gauge, not for those that come after it.
    if (!feverFlag() && fever_ + 1 == rules_.feverMax) game_.sound.play(se::fevermax);
    fever_ = std::min(fever_ + 1, rules_.feverMax);
    if (gaugeFull()) {
        gauge_.lightButton();
        tips_.makeStory(PlayTip::fever);
    }
    gauge_.flash();
}

void Fever::begin() {
    // The cut-in's end has taken any pause menu away with it.
    clock_.release(RoundClock::Hold::pauseMenu);
    clock_.release(RoundClock::Hold::cutIn);
    bg_.setColor({50, 50, 50});
    // A fever started during another sets the time back to 300 and adds nothing to it.
    feverTime_ = feverTimeMax;
    fever_ = 0;
}

void Fever::end() {
    // Orbs caught during the fever are lost here.
    fever_ = 0;
    gauge_.dimButton();
    bg_.setColor(colors::white);
    game_.bgm.switchTo(music::stage);
}

} // namespace pebpeb::mode_game
