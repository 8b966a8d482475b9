#pragma once

#include "framework/motion.h"
#include "views/mode_game/layers.h"

namespace pebpeb::mode_game {

/// The fever's bar and its button, at the bottom of the screen.
class FeverGauge {
public:
    FeverGauge(const Layers& layers, Callback onTap);

    // One of these is called every frame, with the share of the bar that is filled.
    void showCharge(double ratio);
    void showFever(double ratio);

    /// Turns a charging bar white for one frame.
    void flash() { feverGaugeWhite_ = true; }
    void lightButton();
    void dimButton();

    /// The x at which the bar ends.
    double feverPoint() const;

private:
    void showBar(double ratio, Color color, bool glowing);

    Node bar_;
    Node feverButtonEffect_;
    Node feverButton_;
    Swing wobble_;
    bool feverGaugeWhite_ = false;
};

} // namespace pebpeb::mode_game
