#pragma once

#include "engine/node.h"

namespace pebpeb {

/// The white sheet that hides a change of views.
class Fade {
public:
    enum class State { Stop, Fade, Complete };

    /// It starts opaque, so that the screen is white until the first frame.
    explicit Fade(Node parent);

    State cased() const { return cased_; }

    /// Starts a ramp that shows `steps` + 1 opacities, unless one is running.
    void setFade(double from, double to, int steps);
    /// One frame. The ramp is complete on the frame after its last opacity.
    void fadePlay();
    void fadeStop();

    void setColor(Color color) const { sheet_.setColor(color); }
    void fadeOn() const { group_.setVisible(true); }
    void fadeOff() const { group_.setVisible(false); }
    void clear() const { group_.removeChildren(); }

    /// Completes every ramp at once, with the sheet hidden.
    bool procOff = false;

private:
    Node group_;
    Node sheet_;
    State cased_ = State::Stop;
    double endAlpha_ = 0;
    double addAlpha_ = 0;
    int stepsLeft_ = 0;
};

} // namespace pebpeb
