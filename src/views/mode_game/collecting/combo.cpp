/*
 * Scores a caught creature through the chain, sends a copy of it to the waiting spot and refills
 * the field.
 */
#include "views/mode_game/collecting/combo.h"

namespace pebpeb::mode_game {

void Combo::collect(const Thing& thing) {
    sound_.play(se::get);
    effects_.tweezers(thing.position());

    Creature caught = thing.creature;
    const ComboChain::Link link = chain_.collect(caught.no, caught.score, thing.marked, fever_.feverFlag());
    caught.count = link.count;
    effects_.makeGetNumEff(score_.addScore(link.points), thing.position());
    waitingSpot_.launch(caught, thing.node());

    // Has to wait until launch() has read the picture's place and size.
    field_.remove(thing);
    field_.pebpebCreateSetDef();
}

void Combo::checkTimeOut() {
    if (waitingSpot_.timeOut()) chain_.end();
}

std::optional<int> Combo::length() const {
    // The counter runs one behind the player's count: 1, at the second collect, gives 2.
    return chain_.counter() > 0 ? std::optional{chain_.counter() + 1} : std::nullopt;
}

} // namespace pebpeb::mode_game
