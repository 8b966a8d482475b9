#pragma once

#include "views/mode_game/bonus_chain.h"
#include "views/mode_game/collecting/finger.h"
#include "views/mode_game/hud/hud.h"

namespace pebpeb::mode_game {

/// One round, from the empty container to the curtain. It holds the parts, wires them together and drives them.
class Round {
public:
    /// Sets the scene. The layers, and with them every timer and listener of the round, must end before it does.
    Round(Game& game, const Layers& layers, int rank, const Missions::Open& openMissions);

    // Before the start, in this order.
    void equip(const Customs& myCostoms) { rules_.equip(myCostoms); }
    void equip(const Customs& myCostoms, std::size_t slot) { rules_.equip(myCostoms, slot); }
    void dropIn(SpawnCode thing) { field_.dropFromTop(thing); }
    void firstFill() { field_.firstFill(); }

    /// Starts the music and the clock. `onCurtain` runs when it is all over.
    void start(Callback onCurtain);
    /// Once a frame.
    void play();
    /// Once the result window has given way to the rankings: the round's numbers and clips stand still beneath them.
    void stop() { mode_ = Mode::waiting; }

    void liftFinger() { finger_.lift(); }
    void shake() { field_.shake(); }

    Points score() const { return score_.total(); }
    const MissionCounts& missions() const { return missions_; }
    const RoundClock& clock() const { return clock_; }

private:
    enum class Mode { waiting, playing, timeUp, bonusChain };

    void alwaysTimeFnc();
    void roundTimeFnc();
    void scoreUpdate();
    void endRound();
    Field::Hooks fieldHooks();
    AutoCollect autoCollect();

    Game& game_;
    const Layers& layers_;
    /// Whether the player had been taught to collect before this round.
    const bool firstFlag_;
    Mode mode_ = Mode::waiting;
    Callback onCurtain_;

    RoundRules rules_;
    MissionCounts missions_;
    const Node bg_;
    Score score_;

    // Each part knows only those above it. What has to reach further down does so by a callback.
    RoundClock clock_{rules_, game_.engine.physics};
    Effects effects_{layers_, game_.LangMaster};
    Hud hud_{layers_};
    PauseMenu pauseMenu_{game_, layers_, clock_};
    PlayTips tips_{game_, layers_.storyGroup, clock_, pauseMenu_};
    Fever fever_{game_, layers_, bg_, rules_, clock_, tips_};
    Field field_{game_.engine, layers_, rules_, fieldHooks()};
    DropBack dropBack_{game_.sound, rules_, field_, effects_, tips_};
    WaitingSpot waitingSpot_{game_.sound, layers_.effectGroup, rules_, effects_, dropBack_, fever_, missions_};
    Combo combo_{game_.sound, field_, effects_, waitingSpot_, fever_, score_};
    Burst burst_{game_.sound, field_, effects_, fever_, clock_, score_};
    Items items_{game_, field_, effects_, fever_, tips_, autoCollect()};
    Finger finger_{combo_, burst_, items_, missions_, clock_, tips_};
    BonusChain bonusChain_{game_, layers_, field_, effects_, fever_, score_, autoCollect()};
};

} // namespace pebpeb::mode_game
