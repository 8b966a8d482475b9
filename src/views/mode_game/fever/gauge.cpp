/*
 * Draws the charge and the button's state but decides neither: the owner passes in a ratio every
 * frame, and a tap goes straight to `onTap`. Both show methods end in `showBar`, which sets the
 * bar, the rays and the flash together.
 */
#include "views/mode_game/fever/gauge.h"

#include "framework/display.h"

namespace pebpeb::mode_game {
namespace {

constexpr Rect back{50, 445, 255, 30};
constexpr Rect fullBar{50, 450, 255, 20};
constexpr Point buttonPlace{20, 455};
/// The button's rotation at rest.
constexpr double dR = 10;

constexpr Color chargingColor{225, 63, 0};
constexpr Color fullColor{225, 200, 255};
constexpr Color feverColor{255, 100, 200};

} // namespace

FeverGauge::FeverGauge(const Layers& layers, Callback onTap) {
    layers.feverGaugeGroup.addRect(back, colors::darkRed);
    bar_ = layers.feverGaugeGroup.addRect(fullBar, chargingColor);

    feverButtonEffect_ = layers.buttonGroup.addGroup();
    const Node rays = setImage(feverButtonEffect_, "image/ui/effect_fever.png").at(buttonPlace).scaled(0.5);
    roopMotion(rays, 200ms, {{.rotation = 6.428}});

    feverButton_ = setImage(layers.buttonGroup, "image/ui/button_fever.png").at(buttonPlace).scaled(0.5);
    feverButton_.onTap([onTap = std::move(onTap)](const Tap&) {
        onTap();
        return true;
    });
    dimButton();
    showCharge(0);
}

void FeverGauge::showCharge(double ratio) {
    // A full bar keeps its colour, even when an orb has just asked for a flash.
    if (ratio >= 1) return showBar(1, fullColor, true);
    showBar(ratio, feverGaugeWhite_ ? colors::white : chargingColor, false);
}

void FeverGauge::showFever(double ratio) {
    showBar(ratio, feverColor, true);
}

void FeverGauge::lightButton() {
    feverButton_.setColor(colors::white);
    // May be called again for a gauge that is already full, so a running wobble is left alone.
    if (!wobble_.transFlag()) wobble_ = repeatMotionB(feverButton_, 500ms, {.rotation = 50});
}

void FeverGauge::dimButton() {
    // The wobble stops first, or it would turn the button away from its rest again.
    wobble_.cancel();
    feverButton_.setColor(colors::dimmed).set({.rotation = dR});
}

double FeverGauge::feverPoint() const {
    return fullBar.left + bar_.shownWidth();
}

void FeverGauge::showBar(double ratio, Color color, bool glowing) {
    // The bar shrinks about its middle, so the middle moves to keep the left end at 50. At a ratio
    // of 0.5 it is 127.5 wide and centred on 113.75.
    bar_.set({.x = fullBar.left + fullBar.width * ratio / 2, .xScale = ratio}).setColor(color);
    feverButtonEffect_.setVisible(glowing);
    feverGaugeWhite_ = false;
}

} // namespace pebpeb::mode_game
