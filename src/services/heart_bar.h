#pragma once

#include "engine/node.h"
#include "framework/records.h"

namespace pebpeb {

class Game;

struct HeartBarOptions {
    /// Receives the notice that the stock is full.
    Node heartTradeGroup;
    /// The plus button, while the stock has room.
    Callback onPlus;
    /// A refill has ended well, with or without new hearts.
    Callback onRecovered;
    /// A tick has started no refill.
    Callback onIdle;
};

/// The player's hearts, with the stock or the wait for the next one. It ticks once a second and runs the refill.
class HeartBar {
public:
    HeartBar(Game& game, Node heartGroup, HeartBarOptions options);

    /// Draws the bar and runs the first tick.
    void start();
    /// Shows the next round's heart leaving the stock or the bar, and gives its picture, now a child of `layer`.
    Node takeOutHeart(Node layer);
    /// Ends the ticks and any refill under way. The bar stays as it is drawn.
    void stop() const { clock_.remove(); }

private:
    void draw();
    void addPlusButton();
    void showFullStockNotice() const;
    Node drawCount(std::string text) const;
    void countStockDown();

    void TimeFnction();
    void failWithoutAccount();
    void refill();
    void finishRefill(bool added);
    void drawCountDown();

    Game& game_;
    HeartBarOptions options_;
    const Node pictures_;
    /// Owns the ticks and the refill.
    const Node clock_;

    Node playHerat_;
    Node stockText_;
    Node timeobj_;
    /// When the refill began that is under way or has failed. No other starts meanwhile.
    std::optional<UnixTime> refillBegan_;
};

/// Starts a bar that lives as long as `heartGroup`.
std::shared_ptr<HeartBar> heartView(Game& game, Node heartGroup, HeartBarOptions options);

} // namespace pebpeb
