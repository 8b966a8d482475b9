/*
 * Plays the start of a round: a heart flies from the bar to the start button, and only when it has
 * burst is it taken from the player and saved. The cover goes up first and stays during the
 * flight.
 */
#include "views/mode_home/game_start.h"

#include "framework/display.h"
#include "framework/game.h"
#include "framework/saves.h"
#include "services/heart_bar.h"
#include "services/hearts.h"

namespace pebpeb::mode_home {
namespace {

constexpr Millis flightTime = 1000ms;
constexpr Millis burstTime = 500ms;

void fly(const Game& game, Node heart, Point target) {
    // Sideways and upward movement run as two animations with different easing, which bends the
    // path.
    heart.animate().to(flightTime, {.x = target.x}, Ease::InBack).to(burstTime, {.alpha = 0}, Ease::InBounce);
    heart.animate()
        .to(flightTime, {.y = target.y})
        .then([&game] { game.sound.play(se::plvup); })
        .to(burstTime, {.scale = 1});
}

void payHeart(Game& game, const Callback& onPaid) {
    game.loading.playFunc();
    // The player's record must change before the save, which sends its columns.
    spendHeart(game.PLAYERS.value(), game.TimeMaster);
    savePlayer(game, {PlayerColumn::play, PlayerColumn::stock, PlayerColumn::timebase},
               orNetworkError(game, Accept::AnyAnswer, onPaid));
}

} // namespace

void gamePlayFunc(Game& game, Node noTouchGroup, std::shared_ptr<HeartBar> bar, Point startButton, Callback onPaid) {
    game.sound.play(se::button);
    addCover(noTouchGroup, 1);
    fly(game, bar->takeOutHeart(noTouchGroup), startButton);
    // Waits 1500 ms, the length of both animations. Holding `bar` here keeps it alive until it is
    // stopped.
    noTouchGroup.after(flightTime + burstTime, [&game, bar, onPaid = noTouchGroup.whileAlive(std::move(onPaid))] {
        // A refill could now read the row before this save has reached it, and bring the heart back.
        bar->stop();
        payHeart(game, onPaid);
    });
}

} // namespace pebpeb::mode_home
