/*
 * Sorts a press into item use, burst or catch, once accepts() has let it through. An accepted
 * press lowers touchFlag_, and nothing more is taken until lift() raises it. Presses that the game
 * makes itself take the same path through autoCollect().
 */
#include "views/mode_game/collecting/finger.h"

#include <cmath>

namespace pebpeb::mode_game {
namespace {

/// A creature's picture has a clear margin, under which its neighbours lie.
bool hitsBody(Node creature, Point at) {
    // A picture 100 wide is hit up to 35 either side of its centre.
    constexpr double reach = 0.35;
    return std::abs(at.x - creature.x()) <= reach * creature.shownWidth() &&
           std::abs(at.y - creature.y()) < reach * creature.shownHeight();
}

} // namespace

void Finger::pebpebTouch(const ThingRef& thing, Point at) {
    if (!accepts(*thing, at)) return;
    touchFlag_ = false;

    if (!thing->isOrdinaryCreature()) {
        useItem(thing);
    } else if (thing->isBig()) {
        // Decided before food is looked at, so a big creature bursts and a picked food stays
        // picked.
        burst_.open(*thing);
    } else {
        catchCreature(*thing);
    }
}

void Finger::autoCollect(const ThingRef& thing) {
    // Lifting first lets this press through even if an earlier one still holds the flag down;
    // lifting afterwards leaves the next press free.
    lift();
    pebpebTouch(thing, thing->position());
    lift();
}

bool Finger::accepts(const Thing& thing, Point at) const {
    if (!touchFlag_ || !thing.canBeTaken()) return false;
    if (thing.isFood()) return !items_.foodFlag();
    return thing.isStone() || hitsBody(thing.node(), at);
}

void Finger::useItem(const ThingRef& item) {
    missions_.countUse(item->code);
    if (item->isFireworks()) {
        items_.lightFireworks(item);
    } else if (item->isStone()) {
        items_.useStone(*item);
    } else {
        items_.pickFood(item);
    }
}

void Finger::catchCreature(const Thing& thing) {
    missions_.countCatch(thing.code);
    if (items_.foodFlag()) return items_.feed(thing.code);

    combo_.collect(thing);
    // An empty length compares as less than 2, so the tip needs a combo of at least three.
    if (clock_.pastFirstTenth() && combo_.length() > 2) tips_.makeStory(PlayTip::combo);
}

} // namespace pebpeb::mode_game
