/*
 * Draws the hearts, the stock count or countdown and the plus button into one group, and runs a
 * one-second tick from another. A tick compares the player's record with the game's clock and
 * starts a refill when one is due; the refill reports back through finishRefill, which redraws if
 * hearts came. Because the groups are separate, a redraw, which empties the pictures, leaves the
 * ticks and the refill running.
 */
#include "services/heart_bar.h"

#include "framework/alerts.h"
#include "framework/balloon.h"
#include "framework/display.h"
#include "framework/game.h"
#include "framework/push.h"
#include "services/buttons.h"
#include "services/countdown.h"
#include "services/heart_refill.h"
#include "services/hearts.h"

namespace pebpeb {
namespace {

constexpr double barY = 50;

// Sockets count from 1 and lie 36 apart, so the first is at x 58 and the second at 94.
Node addToSocket(Node group, const std::string& path, int socket) {
    return setImage(group, path).at(22 + 36 * socket, barY).scaled(0.5);
}

} // namespace

HeartBar::HeartBar(Game& game, Node heartGroup, HeartBarOptions options)
    : game_(game), options_(std::move(options)), pictures_(heartGroup.addGroup()), clock_(heartGroup.addGroup()) {}

void HeartBar::start() {
    draw();
    // The timer exists before the first tick runs, so a tick that fails without an account can
    // already remove it.
    clock_.every(1s, [this] { TimeFnction(); });
    TimeFnction();
}

Node HeartBar::takeOutHeart(Node layer) {
    if (stockText_) countStockDown();
    // Outside the bar, a refill's redraw cannot cut its flight short.
    layer.insert(playHerat_);
    return playHerat_.set({.alpha = 1});
}

void HeartBar::draw() {
    const Player& player = game_.PLAYERS.value();
    allDelete(pictures_);
    setImage(pictures_, "image/ui/heart_base.png").at(160, barY).scaled(0.5);
    for (int socket = 1; socket <= PLAYMAX; ++socket) {
        addToSocket(pictures_, "image/ui/heart_frame.png", socket);
        if (socket <= player.play) playHerat_ = addToSocket(pictures_, "image/ui/heart.png", socket);
    }
    if (player.stock > 0) {
        stockText_ = drawCount(std::to_string(player.stock) + "ｺ");
        // With a stock, the heart to be taken out is a hidden one over the last socket, which
        // takeOutHeart makes visible; the bar's own hearts stay drawn.
        playHerat_ = addToSocket(pictures_, "image/ui/heart.png", PLAYMAX).set({.alpha = 0});
    }
    addPlusButton();
}

void HeartBar::addPlusButton() {
    const Node plus = setImage(pictures_, "image/ui/button_plus.png").at(290, barY).scaled(0.5);
    if (game_.PLAYERS.value().stock < fullStock) {
        Push(game_, plus, options_.onPlus);
    } else {
        Push(game_, plus.setColor(colors::disabled), [this] { showFullStockNotice(); });
    }
}

void HeartBar::showFullStockNotice() const {
    const Node notice = options_.heartTradeGroup.addGroup();
    addCover(notice, 150);
    addSpeech(notice, game_.text(Text::TooManyHeartsToExchange));
    addClickButton(game_, notice, "image/ui/ok.png", {160, 290}, [notice] { notice.remove(); });
}

Node HeartBar::drawCount(std::string text) const {
    return placeRight(shrinkToWidth(drawText(pictures_, std::move(text), {14, colors::darkRed}), 34), 275, barY + 1);
}

void HeartBar::countStockDown() {
    constexpr double rise = 15;
    stockText_.animate().by(200ms, {.y = -rise, .alpha = -1}).thenRemove();

    // The record must still hold the heart that is being taken: a stock of 3 is shown as 2 here.
    const std::int64_t left = game_.PLAYERS.value().stock - 1;
    stockText_ = drawCount(std::to_string(left) + game_.text(Text::HeartCounter));
    // The new count starts 15 lower and unseen, then rises into the place that the old one leaves.
    stockText_.set({.y = stockText_.y() + rise, .alpha = 0})
        .animate()
        .by(200ms, {.y = -rise, .alpha = 1})
        .then([this, left] {
            // An empty stock is not shown: the next tick clears it away like a countdown.
            if (left == 0) timeobj_ = stockText_;
        });
}

void HeartBar::TimeFnction() {
    if (game_.PLAYERS.value().play < PLAYMAX && !game_.MASTERS) {
        failWithoutAccount();
    } else if (!refillBegan_ && refillDue(game_.PLAYERS.value(), game_.TimeMaster)) {
        refill();
    } else {
        options_.onIdle();
    }
    drawCountDown();
}

void HeartBar::failWithoutAccount() {
    // Every later tick would fail alike, and one alert is enough to lead to the title.
    stop();
    showNetworkError(game_);
}

void HeartBar::refill() {
    refillBegan_ = game_.TimeMaster;
    requestRefill(game_, clock_, [this](bool added) { finishRefill(added); });
}

void HeartBar::finishRefill(bool added) {
    // Cleared first, so that drawCountDown counts from the player's timebase and a later tick may
    // start another refill.
    refillBegan_.reset();
    // Without new hearts the bar keeps its drawing, and the next tick counts down from the row's time.
    if (added) {
        draw();
        drawCountDown();
    }
    options_.onRecovered();
}

void HeartBar::drawCountDown() {
    del(timeobj_);
    if (stockText_) return;
    const Player& player = game_.PLAYERS.value();
    // While refillBegan_ is set, the elapsed time runs from there, so the countdown starts again
    // at a full BASETIME instead of passing zero.
    const UnixTime inttime = game_.TimeMaster - refillBegan_.value_or(player.timebase);
    timeobj_ = drawCount(makeCountDown(player.play < PLAYMAX ? BASETIME - inttime : 0));
}

std::shared_ptr<HeartBar> heartView(Game& game, Node heartGroup, HeartBarOptions options) {
    auto bar = heartGroup.own<HeartBar>(game, heartGroup, std::move(options));
    bar->start();
    return bar;
}

} // namespace pebpeb
