#pragma once

#include "engine/node.h"
#include "views/mode_game/results/score_post.h"

namespace pebpeb::mode_game {

/// The score and the missions after a round. `textGroup` must own it.
class ResultScreen {
public:
    ResultScreen(Game& game, Node textGroup, int level, std::int64_t score, Callback onWindowDone)
        : game_(game), textGroup_(textGroup), level_(level), score_(score), onWindowDone_(std::move(onWindowDone)) {}

    /// For a player to whom the rankings are not yet open. It is the round's last screen.
    void simpleResultFunc();
    /// Offers to post the score, and leads on to the day's top eight.
    void showWindow();

private:
    void drawBackdrop() const;
    void drawScore(double y) const;
    void drawHighScoreMark() const;
    void drawMissions(double y, Callback redraw) const;

    void send();
    void tellOutcome(PostOutcome outcome);
    void leavePost(PostOutcome outcome);
    void close();

    Game& game_;
    const Node textGroup_;
    const int level_;
    const std::int64_t score_;
    const Callback onWindowDone_;
};

} // namespace pebpeb::mode_game
