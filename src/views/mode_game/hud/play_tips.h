#pragma once

#include "services/tips.h"
#include "views/mode_game/hud/pause_menu.h"

namespace pebpeb::mode_game {

/// The situations that the guide explains, by the numbers of their tips.
enum class PlayTip { collect = 1, combo, fever, stone, fireworks, growth, food, evolution, mutation };

/// Stops the round for a tip the first time that the player meets its situation.
class PlayTips {
public:
    PlayTips(Game& game, Node storyGroup, RoundClock& clock, PauseMenu& pauseMenu)
        : tips_(game, storyGroup), storyGroup_(storyGroup), clock_(clock), pauseMenu_(pauseMenu) {}

    /// To be called whenever the situation comes up. A tip that cannot be shown now is left for the next time.
    void makeStory(PlayTip tip);
    void makeStoryAfter(Millis delay, PlayTip tip);

private:
    void resume();

    Tips tips_;
    const Node storyGroup_;
    RoundClock& clock_;
    PauseMenu& pauseMenu_;
};

} // namespace pebpeb::mode_game
