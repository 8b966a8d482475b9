/*
 * Puts up the fixed frame of the play screen once and keeps its numbers current. The constructor
 * draws the frame, the combo plate and the warning, the last two hidden. After that the show calls
 * hand their values to a `Readout`, which redraws its digits only on a change. The score passes
 * through `scoreTmp_` first, so it catches up only while `showScore` keeps being called.
 */
#include "views/mode_game/hud/hud.h"

#include "framework/display.h"
#include "framework/motion.h"

#include <utility>

namespace pebpeb::mode_game {
namespace {

void addFrame(Node layer) {
    // The negative `xScale` mirrors this picture left to right at half size.
    const Node bottom = setImage(layer, "image/ui/main_bottom.png").set({.xScale = -0.5, .yScale = 0.5});
    bottom.at(screen.centre().x, screen.bottom() - bottom.shownHeight() / 2);
    const Node top = setImage(layer, "image/ui/main_top.png").scaled(0.5);
    top.at(screen.centre().x, top.shownHeight() / 2);
}

Node addWarning(Node layer) {
    const Node warning = layer.addGroup().setVisible(false);
    const Node glow = setImage(warning, "image/effect/effect_timeup.png").at(160, 250);
    repeatMotionB(glow.scaled(screen.width / glow.width()), 1000ms, {.alpha = 0});
    return warning;
}

} // namespace

Hud::Hud(const Layers& layers) : scoreGroup_(layers.scoreGroup), lastFlashing_(addWarning(layers.screenEffectGroup)) {
    addFrame(layers.buttonGroup);
    comboBase_ = setImage(layers.buttonGroup, "image/ui/combo_base.png").at(190, 75).scaled(0.5).setVisible(false);
}

void Hud::showScore(Points score) {
    scoreTmp_ = climbTowards(scoreTmp_, score);
    score_.show(scoreTmp_);
}

void Hud::showCombo(std::optional<int> combo) {
    combo_.show(combo);
    comboBase_.setVisible(combo.has_value());
}

void Hud::Readout::show(std::optional<std::int64_t> value) {
    // `exchange` stores the new value and returns the old: 120 after 120 stops here, and an empty
    // value after 7 only clears the digits.
    if (std::exchange(shown, value) == value) return;
    allDelete(group);
    if (value) drawNumOld(group, *value, {}, Align::Center, font);
}

} // namespace pebpeb::mode_game
