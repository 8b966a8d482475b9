#pragma once

#include "views/mode_game/collecting/burst.h"
#include "views/mode_game/collecting/combo.h"
#include "views/mode_game/collecting/items.h"

namespace pebpeb::mode_game {

/// Decides what a press on a thing does, and sees to it that one press takes one thing.
class Finger {
public:
    Finger(Combo& combo, Burst& burst, Items& items, MissionCounts& missions, const RoundClock& clock, PlayTips& tips)
        : combo_(combo), burst_(burst), items_(items), missions_(missions), clock_(clock), tips_(tips) {}

    void pebpebTouch(const ThingRef& thing, Point at);
    void lift() { touchFlag_ = true; }
    /// A press in the middle of the thing that the player did not make.
    void autoCollect(const ThingRef& thing);

private:
    bool accepts(const Thing& thing, Point at) const;
    void useItem(const ThingRef& item);
    void catchCreature(const Thing& thing);

    Combo& combo_;
    Burst& burst_;
    Items& items_;
    MissionCounts& missions_;
    const RoundClock& clock_;
    PlayTips& tips_;
    bool touchFlag_ = true;
};

} // namespace pebpeb::mode_game
