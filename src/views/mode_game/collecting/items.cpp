/*
 * Carries out what a taken item does to the creatures around it or of one kind. Stones and food
 * end in markAndCollect(), which passes creatures one by one to autoCollect_; fireworks sweep
 * theirs away without collecting them. Food works in two calls: pickFood() holds it in touchFood_,
 * and feed() spends it.
 */
#include "views/mode_game/collecting/items.h"

#include <utility>

namespace pebpeb::mode_game {
namespace {

constexpr double fireworksReach = 60;
constexpr Millis betweenCollects = 50ms;

} // namespace

void Items::lightFireworks(const ThingRef& fireworks) {
    // Set before the shrinking starts, so that the fireworks count as used during its 200 ms.
    fireworks->spent = true;
    fireworks->node().animate().by(200ms, {.scale = -0.2}).then([this, fireworks] { explode(*fireworks); });
}

void Items::useStone(const Thing& stone) {
    if (const ThingRef chosen = field_.drawThing(&Thing::isOrdinaryCreature)) {
        effects_.sparkle(chosen->code, stone.position());
        markAndCollect(field_.creaturesOfKind(chosen->code));
        field_.remove(stone);
        tips_.makeStory(PlayTip::stone);
        game_.sound.play(se::esaget);
    }
    field_.pebpebCreateSetDef();
}

void Items::pickFood(const ThingRef& food) {
    touchFood_ = food;
    food->node().set({.alpha = 0.5});
    tips_.makeStory(PlayTip::food);
    game_.sound.play(se::esaget);
}

void Items::feed(int no) {
    // Emptied first, because a creature collected while foodFlag() holds would be fed again
    // instead of caught.
    const ThingRef food = std::exchange(touchFood_, nullptr);
    // One draw serves all eaters, so the whole kind gets the same result.
    const int after = drawEvolution(no, -food->code, game_.engine.random);
    const std::vector<ThingRef> eaters = field_.creaturesOfKind(no);
    for (const ThingRef& eater : eaters) {
        eater->creature.after = after;
        eater->marked = true;
    }
    markAndCollect(eaters);
    field_.fadeAway(food, {.scale = 2, .alpha = 0});
}

void Items::explode(const Thing& fireworks) {
    const auto inReach = [centre = fireworks.position()](const Thing& thing) {
        return thing.isCreature() && distance(thing.position(), centre) <= fireworksReach;
    };
    for (const ThingRef& swept : field_.newestFirst(inReach)) {
        fever_.feverPower(1, swept->position(), Ease::InBack);
        // The refill is handed to the fade, one for each swept creature; the one for the fireworks
        // themselves is made at once below.
        field_.fadeAway(swept, {.alpha = 0}, [this] { field_.pebpebCreateSetDef(); });
    }
    effects_.fireworks(fireworks.node().pose());
    game_.sound.play(se::tap);
    field_.remove(fireworks);
    field_.pebpebCreateSetDef();
    tips_.makeStory(PlayTip::fireworks);
}

void Items::markAndCollect(const std::vector<ThingRef>& creatures) {
    Millis turn{};
    for (const ThingRef& creature : creatures) {
        // The step is added before use, so the creatures go at 50, 100, 150 ms and so on.
        creature->node().after(turn += betweenCollects, [this, creature] {
            creature->marked = true;
            autoCollect_(creature);
        });
    }
}

} // namespace pebpeb::mode_game
