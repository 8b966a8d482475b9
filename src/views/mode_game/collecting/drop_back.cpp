/*
 * Puts creatures from the waiting spot back into the field, evolved, mutated or unchanged, with
 * the effects and tips that go with it.
 */
#include "views/mode_game/collecting/drop_back.h"

namespace pebpeb::mode_game {

void DropBack::pebpebCreateSetB(const Creature& grown, double scale) {
    if (grown.after > 0 && rules_.allowsEvolution()) {
        // An evolved creature starts at three quarters of the size it had grown to: 0.8 becomes
        // 0.6.
        const Node evolved = field_.dropBack(evolutionOf(grown), 0.75 * scale);
        announce("evol", evolved.position(), PlayTip::evolution);
    } else {
        dropUnchanged(grown, scale);
    }
}

void DropBack::pebpebCreateSetC(const Creature& mutant, Point at) {
    sound_.play(se::mix);
    announce("mix", at, PlayTip::mutation);
    // The mutant's scale is worked out from its own kind and count, not from the picture of either
    // parent.
    dropUnchanged(mutant, charaData(mutant.no).scaleAt(rules_.sizeBase) + growthAt(mutant.count));
}

void DropBack::dropUnchanged(const Creature& creature, double scale) {
    tips_.makeStoryAfter(500ms, PlayTip::growth);
    field_.dropBack(creature, scale);
}

void DropBack::announce(const std::string& word, Point at, PlayTip tip) {
    effects_.smoke(at);
    effects_.textImgEffectFunc(word, at);
    tips_.makeStoryAfter(Effects::smokeTime, tip);
}

} // namespace pebpeb::mode_game
