#pragma once

#include "views/mode_game/collecting/drop_back.h"
#include "views/mode_game/fever/fever.h"
#include "views/mode_game/rules/mission_counts.h"

namespace pebpeb::mode_game {

/// Where collected creatures fly to. The last to land waits there until the next lands or its time runs out.
class WaitingSpot {
public:
    WaitingSpot(const SEPlayer& sound, Node effectGroup, const RoundRules& rules, Effects& effects, DropBack& dropBack,
                Fever& fever, MissionCounts& missions)
        : sound_(sound), effectGroup_(effectGroup), rules_(rules), effects_(effects), dropBack_(dropBack),
          fever_(fever), missions_(missions) {}

    /// Sends a copy of the picture `from` on its way, and starts the wait anew.
    void launch(const Creature& creature, Node from);
    /// The round's fast tick.
    void tick();
    /// Sends the waiting creature off if its time has run out, and tells whether it did.
    bool timeOut();

private:
    struct Copy {
        Creature creature;
        Node node;
        /// Its scale when it is not being squashed.
        double DxScale;
    };

    void land(Copy landed);
    bool mutateWith(const Copy& landed);
    void sendOff();
    void grow(Copy& copy);

    const SEPlayer& sound_;
    const Node effectGroup_;
    const RoundRules& rules_;
    Effects& effects_;
    DropBack& dropBack_;
    Fever& fever_;
    MissionCounts& missions_;

    std::optional<Copy> topWait_;
    int topWaitTimer_ = 0;
};

} // namespace pebpeb::mode_game
