/*
 * Builds short-lived pictures whose animations end by removing them, so a caller has nothing to
 * clean up. Still pictures need no more than that. Image sequences go through `addLoop`, which
 * also keeps a clip for each, and `animFuncEffect` has to step these every frame. Points are
 * written in the front group, everything else in the effect group.
 */
#include "views/mode_game/effects.h"

#include "catalogue/chara_data.h"
#include "framework/digits.h"
#include "framework/display.h"
#include "views/mode_game/pictures.h"

namespace pebpeb::mode_game {
namespace {

/// The more points, the larger they are written.
DigitFont gainFont(Points value) {
    if (value < 1'000) return {"+", 20, 1};
    if (value < 10'000) return {"+", 24, 1.2};
    if (value < 100'000) return {"+", 30, 1.5};
    return {"+", 40, 2};
}

void showGain(Node number, Points value) {
    drawNumOld(number, "+" + std::to_string(value), {}, Align::Center, gainFont(value));
    // Squashes, jumps 15 up, pops and falls back, 1100ms in all. Both heights are read while the
    // chain is built, so the fall ends where the number began.
    number.scaled(0.15)
        .animate()
        .to(100ms, {.xScale = 0.5})
        .to(100ms, {.y = number.y() - 15, .xScale = 0.15, .yScale = 0.75}, Ease::OutQuad)
        .to(100ms, {.scale = 0.15})
        .to(100ms, {.scale = 0.75}, Ease::OutExpo)
        .to(300ms, {.y = number.y(), .scale = 0.5}, Ease::InQuad)
        .wait(400ms)
        .thenRemove();
}

void showLoss(Node number, Points value) {
    drawNumOld(number, value, {}, Align::Center, {"-", 20, 1});
    number.set({.scale = 0.5, .alpha = 0});
    number.animate().to(200ms, {.alpha = 1}).wait(400ms).to(200ms, {.alpha = 0}).thenRemove();
}

} // namespace

void Effects::animFuncEffect() {
    // Clips whose picture has removed itself go first, so that only living ones are stepped.
    std::erase_if(clips_, [](const AnimationClip& clip) { return !clip.node; });
    for (AnimationClip& clip : clips_) simpleAnimationFunc(clip);
}

void Effects::makeGetNumEff(Points value, Point at) const {
    // A value of 0 shows nothing and makes no group.
    if (value > 0) showGain(layers_.frontGroup.addGroup().at(at), value);
    if (value < 0) showLoss(layers_.frontGroup.addGroup().at(at), value);
}

void Effects::textImgEffectFunc(const std::string& name, Point at, double scale) const {
    const Language wording = name == "lvup" ? Language::ja : language_;
    const Node word = setImage(layers_.effectGroup, wordPicture(name), wording);
    // The default `scale` of 0.5 shows the word at 0.75, and 1 shows it at 1.
    word.at(at).scaled(0.5 + scale / 2).animate().by(1000ms, {.y = -10}).thenRemove();
}

void Effects::tweezers(Point at) {
    // A second call cuts the first pair short.
    del(pinset_);
    pinset_ = setImage(layers_.effectGroup, "image/effect/clean_pinset.png");
    pinset_.set({.x = at.x + 5, .y = at.y - 50, .rotation = 250});
    pinset_.animate().by(500ms, {.y = -20, .alpha = -1}).thenRemove();
}

void Effects::timeBonus(int seconds, Point at) const {
    const Node bonus = layers_.effectGroup.addGroup().set({.x = at.x, .y = at.y - 20, .alpha = 0});
    setImage(bonus, "image/ui/clock.png").at(-20, -5).scaled(0.5);
    const std::string gain = "+" + std::to_string(seconds);
    constexpr double spacing = 13;
    // The row ends one step left of its anchor, which puts its first character at the origin, right of the clock.
    drawNumOld(bonus, gain, {spacing * static_cast<double>(gain.size()), 0}, Align::Left, {"", spacing, 0.7});
    // Two animations run side by side: fading in and out takes the same 1000ms as the flight,
    // which then removes the group.
    bonus.animate().to(500ms, {.alpha = 1}).to(500ms, {.alpha = 0});
    bonus.animate().to(1000ms, {.x = 275, .y = 35}).thenRemove();
}

void Effects::smoke(Point at) {
    addLoop(smokeFrames(), 6).at(at).animate().wait(smokeTime / 2).to(smokeTime / 2, {.alpha = 0}).thenRemove();
}

void Effects::burst(Point at) {
    addLoop(burstFrames(), 4).at(at).scaled(0.5).animate().wait(500ms).thenRemove();
}

void Effects::fireworks(Pose pose) {
    const Node blast = addLoop(charaData(fireworksNo).fileB, 4).set(pose);
    // The alpha is set again because the pose brings its own.
    blast.set({.scale = blast.xScale() + 0.3, .alpha = 1}).animate().wait(500ms).to(200ms, {.alpha = 0}).thenRemove();
}

void Effects::sparkle(int no, Point at) {
    addLoop(sparkleFrames(), 2).at(at).scaled(0.5).animate().wait(500ms).thenRemove();
    const Node chosen = setImage(layers_.effectGroup, charaImage(no, 2)).at(at).scaled(0.3);
    chosen.animate().to(500ms, {.scale = 1, .alpha = 0}).thenRemove();
}

Node Effects::addLoop(const std::vector<std::string>& frames, int fps) {
    // Gives the node and not the clip, since a later `emplace_back` may move the clips in memory.
    return clips_.emplace_back(addAnimationClip(layers_.effectGroup, frames, fps)).node;
}

} // namespace pebpeb::mode_game
