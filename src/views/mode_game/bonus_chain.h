#pragma once

#include "views/mode_game/effects.h"
#include "views/mode_game/fever/fever.h"
#include "views/mode_game/field/field.h"

namespace pebpeb::mode_game {

/// What follows when the time is up: whatever of value is left in the field is collected for the player, sort by
/// sort, and then the curtain falls.
class BonusChain {
public:
    BonusChain(Game& game, const Layers& layers, const Field& field, const Effects& effects, Fever& fever, Score& score,
               AutoCollect autoCollect)
        : game_(game), layers_(layers), field_(field), effects_(effects), fever_(fever), score_(score),
          autoCollect_(std::move(autoCollect)) {}

    /// Takes the screen from the player. `onCurtain` runs when the curtain has landed.
    void roundEndFunc(Callback onCurtain);

private:
    using Step = void (BonusChain::*)();

    /// A step that takes all things of one sort, half a second apart.
    struct Harvest {
        bool (Thing::*matches)() const;
        Millis firstAfter;
        /// The time for its effects to play out.
        Millis rest;
        Step next;
        void (BonusChain::*take)(const ThingRef&) = &BonusChain::collect;
    };

    // The steps, in their order.
    void takeFireworks();
    void takeBigCreatures();
    void runFever();
    void takeFood();
    void takeStones();
    void takeBigCreaturesAgain();
    void decide();
    void dropCurtain();

    void harvest(const Harvest& step);
    void collect(const ThingRef& thing) { autoCollect_(thing); }
    void collectWithBonus(const ThingRef& fireworks);
    void collectAndFeed(const ThingRef& food);
    void collectAny(const Field::Filter& wanted, Millis delay);
    void showBonusBanner();
    void after(Millis delay, Callback callback) const { layers_.gameGroup.after(delay, std::move(callback)); }

    Game& game_;
    const Layers& layers_;
    const Field& field_;
    const Effects& effects_;
    Fever& fever_;
    Score& score_;
    const AutoCollect autoCollect_;
    Callback onCurtain_;
    Node bonusText_;
};

} // namespace pebpeb::mode_game
