#include "views/mode_game/hud/play_tips.h"

#include "views/mode_game/pictures.h"

namespace pebpeb::mode_game {
namespace {

Tip contentOf(PlayTip tip) {
    const int number = static_cast<int>(tip);
    TipPage page{static_cast<Text>(static_cast<int>(Text::CollectTip) + number - 1)};
    if (tip == PlayTip::fever) page.arrow = {.x = 30, .y = 380, .rotation = 180};
    return {number, {page}, tipPicture(number)};
}

} // namespace

void PlayTips::makeStory(PlayTip tip) {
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
