/*
 * Runs the end of a round as a chain of timed steps, from the time-up banner to the landing of the
 * curtain. Steps that clear one sort of thing hand harvest() a filter, their timing and the next
 * step, and timers carry control along. Fever, food, stones and big creatures can come round
 * again, because decide() goes back as long as the gauge is full or a big creature is left.
 */
#include "views/mode_game/bonus_chain.h"

#include "framework/display.h"
#include "views/mode_game/curtain.h"
#include "views/mode_game/fever/pageantry.h"

namespace pebpeb::mode_game {
namespace {

constexpr Millis betweenCollects = 500ms;
constexpr Points fireworksBonus = 500;
constexpr int feverCollects = 40;

} // namespace

void BonusChain::roundEndFunc(Callback onCurtain) {
    onCurtain_ = std::move(onCurtain);
    addCover(layers_.frontGroup, 1);
    game_.sound.play(se::end);

    const Node banner = setImage(layers_.textGroup, "image/ui/timeup.png").scaled(0.5);
    const double half = banner.shownWidth() / 2;
    banner.at(screen.width + half, screen.centre().y);
    banner.animate().to(2000ms, {.x = -half}).then([this] { takeFireworks(); });
}

void BonusChain::takeFireworks() {
    harvest({.matches = &Thing::isFireworks,
             .firstAfter = 500ms,
             .rest = 600ms,
             .next = &BonusChain::takeBigCreatures,
             .take = &BonusChain::collectWithBonus});
}

void BonusChain::takeBigCreatures() {
    harvest({.matches = &Thing::isBig, .firstAfter = 500ms, .rest = 2500ms, .next = &BonusChain::runFever});
}

void BonusChain::runFever() {
    if (!fever_.feverFunc()) return takeFood();
    showBonusBanner();
    // The collects run from 225 ms to 9000 ms after the cut-in, each drawing its creature only
    // when its turn comes.
    for (int i = 1; i <= feverCollects; ++i) {
        after(cutInTime + i * 225ms, [this] { collectAny(&Thing::isCreature, 10ms); });
    }
    after(12'500ms, [this] { takeFood(); });
}

void BonusChain::takeFood() {
    harvest({.matches = &Thing::isFood,
             .firstAfter = 10ms,
             .rest = 1500ms,
             .next = &BonusChain::takeStones,
             .take = &BonusChain::collectAndFeed});
}

void BonusChain::takeStones() {
    harvest(
        {.matches = &Thing::isStone, .firstAfter = 10ms, .rest = 3000ms, .next = &BonusChain::takeBigCreaturesAgain});
}

void BonusChain::takeBigCreaturesAgain() {
    harvest({.matches = &Thing::isBig, .firstAfter = 500ms, .rest = 600ms, .next = &BonusChain::decide});
}

void BonusChain::decide() {
    if (fever_.gaugeFull()) return runFever();
    if (!field_.newestFirst(&Thing::isBig).empty()) return takeBigCreatures();
    // bonusText_ is set once anything was harvested or a fever ran; otherwise there are no effects
    // to wait for.
    after(bonusText_ ? 2000ms : 10ms, [this] { dropCurtain(); });
}

void BonusChain::dropCurtain() {
    addCover(layers_.frontGroup, 200);
    game_.bgm.stop(25);

    const Node curtain = addCurtain(layers_.textGroup);
    curtain.set({.y = -curtain.shownHeight() / 2});
    curtain.animate().wait(500ms).to(2000ms, {.y = screen.centre().y}, Ease::OutBounce).then(onCurtain_);
}

void BonusChain::harvest(const Harvest& step) {
    const std::vector<ThingRef> things = field_.newestFirst(step.matches);
    if (things.empty()) return (this->*step.next)();

    showBonusBanner();
    // Three fireworks are taken at 500, 1000 and 1500 ms, and the next step follows at 1500 + 600
    // = 2100 ms.
    Millis time{};
    for (const ThingRef& thing : things) {
        // The fields of step are copied, because the struct is gone by the time the timers run.
        after(time + step.firstAfter, [this, take = step.take, thing] { (this->*take)(thing); });
        time += betweenCollects;
    }
    after(time + step.rest, [this, next = step.next] { (this->*next)(); });
}

void BonusChain::collectWithBonus(const ThingRef& fireworks) {
    // The list was made before the first collect, so a thing may have been used since; without
    // this test it would still bring the bonus.
    if (!fireworks->canBeTaken()) return;
    effects_.makeGetNumEff(score_.addScore(fireworksBonus), fireworks->position());
    collect(fireworks);
}

// The creature follows 50 ms later to eat the food, well before the next food is taken 500 ms on.
void BonusChain::collectAndFeed(const ThingRef& food) {
    collect(food);
    collectAny(&Thing::isOrdinaryCreature, 50ms);
}

void BonusChain::collectAny(const Field::Filter& wanted, Millis delay) {
    if (const ThingRef thing = field_.drawThing(wanted)) after(delay, [this, thing] { collect(thing); });
}

void BonusChain::showBonusBanner() {
    if (bonusText_) return;
    bonusText_ = setImage(layers_.textGroup, "image/ui/bonus.png").at(160, 130);
    bonusText_.animate().to(500ms, {.scale = 0.5}).to(500ms, {.alpha = 0.25}).then([this] {
        repeatMotionB(bonusText_, 500ms, {.alpha = 0.5});
    });
}

} // namespace pebpeb::mode_game
