/*
 * Turns a situation of the round into a tip and holds the clock while that tip is up. The tip's
 * own end calls `resume`, which gives the hold back.
 */
#include "views/mode_game/hud/play_tips.h"

#include "views/mode_game/pictures.h"

namespace pebpeb::mode_game {
namespace {

Text textOf(PlayTip tip) {
    switch (tip) {
    case PlayTip::collect: return Text::CollectTip;
    case PlayTip::combo: return Text::ComboTip;
    case PlayTip::fever: return Text::FeverTip;
    case PlayTip::stone: return Text::RainbowStoneTip;
    case PlayTip::fireworks: return Text::FireworksTip;
    case PlayTip::growth: return Text::GrowthTip;
    case PlayTip::food: return Text::FoodTip;
    case PlayTip::evolution: return Text::EvolutionTip;
    case PlayTip::mutation: return Text::MutationTip;
    }
    return Text::CollectTip;
}

Tip contentOf(PlayTip tip) {
    // The enum starts at 1, so `combo` becomes 2 and shows "image/help/2.png".
    const int number = static_cast<int>(tip);
    TipPage page{textOf(tip)};
    if (tip == PlayTip::fever) page.arrow = {.x = 30, .y = 380, .rotation = 180};
    return {number, {page}, tipPicture(number)};
}

} // namespace

void PlayTips::makeStory(PlayTip tip) {
    // The timer is tested first, so a round out of time never asks for the tip. The hold is taken
    // only if one is really shown, since only its end releases it.
    if (clock_.roundTimer() > 0 && tips_.makeStory(contentOf(tip), [this] { resume(); })) {
        clock_.hold(RoundClock::Hold::tip);
    }
}

void PlayTips::makeStoryAfter(Millis delay, PlayTip tip) {
    storyGroup_.after(delay, [this, tip] { makeStory(tip); });
}

void PlayTips::resume() {
    pauseMenu_.close();
    clock_.release(RoundClock::Hold::tip);
}

} // namespace pebpeb::mode_game
