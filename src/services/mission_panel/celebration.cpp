/*
 * Runs as a chain in which the end of one animation starts the next step: the title shrinks, a
 * card flies in, lands among stars and waits for a tap, then leaves for the next card. `ready_` is
 * the gate between the chain and the player's tap, and `cardsShown_` decides when the chain ends
 * in `onDone_`.
 */
#include "services/mission_panel/celebration.h"

#include "framework/display.h"
#include "framework/game.h"
#include "services/mission_panel/plate.h"
#include "services/sparkles.h"

#include <utility>

namespace pebpeb::mission_panel {
namespace {

constexpr Point cardPlace{160, 250};

// They keep clear of the title and of the card.
constexpr std::array<Sparkle, 16> decorations{{
    {'B', {38, 26}, 0.5},
    {'C', {72, 52}, 0.3},
    {'D', {20, 84}, 0.3},
    {'C', {24, 192}, 0.4},
    {'D', {30, 318}, 0.4},
    {'B', {74, 356}, 0.5},
    {'C', {22, 400}, 0.2},
    {'D', {52, 446}, 0.5},
    {'D', {290, 30}, 0.4},
    {'B', {256, 50}, 0.4},
    {'C', {302, 80}, 0.3},
    {'D', {296, 190}, 0.3},
    {'B', {298, 312}, 0.5},
    {'C', {252, 372}, 0.4},
    {'D', {298, 402}, 0.2},
    {'B', {272, 448}, 0.4},
}};

} // namespace

Celebration::Celebration(Game& game, Node layer, std::vector<ListedMission> getList, Callback onDone)
    : game_(game), layer_(layer), getList_(std::move(getList)), onDone_(std::move(onDone)) {
    addCover(layer_, 200).onTap([this](const Tap&) {
        // `exchange` closes the gate with the tap that uses it. A second tap while the card leaves
        // would otherwise start the chain twice and skip a card.
        if (std::exchange(ready_, false)) dismissCard();
        return true;
    });
    addSparkles(layer_, decorations);

    game_.sound.play(se::fevermax);
    const Node title = setImage(layer_, "image/ui/mission_clear.png").at(160, 130).scaled(2);
    title.animate().to(500ms, {.scale = 0.5}).then([this] { showNextCard(); });
}

void Celebration::showNextCard() {
    del(card_);
    // With two cards, the third call finds 2 == 2 and ends the celebration.
    if (cardsShown_ == getList_.size()) return onDone_();

    card_ = layer_.addGroup().at(cardPlace.x, 600).scaled(2);
    const Node backdrop = setImage(card_, "image/ui/mission_clear_b.png").scaled(0.5);
    drawPlate(game_, card_, getList_[cardsShown_++]);
    // Position and scale run side by side because they ease differently. Both take 700 ms, so the
    // end of the second stands for the landing.
    card_.animate().to(700ms, {.y = cardPlace.y}, Ease::OutExpo);
    card_.animate().to(700ms, {.scale = 1}, Ease::InQuad).then([this, backdrop] { landCard(backdrop); });
}

void Celebration::landCard(Node backdrop) {
    game_.sound.play(se::plvup);
    throwStars();
    backdrop.animate().to(500ms, {.scale = 0.3, .alpha = 0}).then([this] { ready_ = true; });
}

void Celebration::throwStars() {
    // Eight stars, four a side. For `side` -1 and `fan` 1.5 one starts at (60, 272.5) and drifts
    // by -60 and 75 while it fades.
    for (const double side : {-1, 1}) {
        for (const double fan : {-1.5, -0.5, 0.5, 1.5}) {
            setImage(layer_, "image/ui/mission_clear_a.png")
                .at(cardPlace.x + side * 100, cardPlace.y + fan * 15)
                .scaled(0.5)
                .animate()
                .by(500ms, {.x = side * 60, .y = fan * 50, .alpha = -1, .rotation = side * 360})
                .thenRemove();
        }
    }
}

void Celebration::dismissCard() {
    card_.animate().to(400ms, {.y = 350, .alpha = 0}).then([this] { showNextCard(); });
}

} // namespace pebpeb::mission_panel
