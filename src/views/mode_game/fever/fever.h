#pragma once

#include "views/mode_game/fever/gauge.h"
#include "views/mode_game/hud/play_tips.h"

namespace pebpeb::mode_game {

/// The round's power mode, from the orbs that charge it to its last tick.
class Fever {
public:
    /// `bg` is darkened while a fever runs.
    Fever(Game& game, const Layers& layers, Node bg, const RoundRules& rules, RoundClock& clock, PlayTips& tips);

    /// Sends orbs to the gauge, one after another.
    void feverPower(int orbs, Point from, Ease fall = Ease::Linear);
    /// Starts the cut-in and after it a fever, if the gauge is full and it is not too late. Tells whether it does.
    bool feverFunc();

    /// The round's fast tick.
    void tick();
    /// Once a frame.
    void show();

    bool feverFlag() const { return feverTime_ > 0; }
    bool gaugeFull() const { return fever_ >= rules_.feverMax; }

private:
    void fly(Node orb, int side, Ease fall);
    void charge();
    void begin();
    void end();

    Game& game_;
    const Layers& layers_;
    const Node bg_;
    const RoundRules& rules_;
    RoundClock& clock_;
    PlayTips& tips_;
    FeverGauge gauge_;
    const Node feverFlashing_;

    /// Orbs in the gauge.
    int fever_ = 0;
    /// Ticks left.
    int feverTime_ = 0;
};

} // namespace pebpeb::mode_game
