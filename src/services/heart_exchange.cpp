/*
 * Sells hearts for diamonds at three fixed offers. A trade covers the popup, changes the player's
 * record in memory and saves it; after the save the missions are told and, if the popup still
 * stands, the goods are redrawn and a notice is shown, whose confirmation ends the popup. The
 * popup owns the object behind it, so the callbacks of the save and of the notice are wrapped in
 * whileAlive.
 */
#include "services/heart_exchange.h"

#include "framework/alerts.h"
#include "framework/balloon.h"
#include "framework/display.h"
#include "framework/game.h"
#include "framework/push.h"
#include "framework/saves.h"
#include "services/adverts.h"
#include "services/buttons.h"
#include "services/diamond_count.h"
#include "services/diamond_shop.h"
#include "services/hearts.h"
#include "services/mission_progress.h"
#include "services/windows.h"

namespace pebpeb {
namespace {

struct Offer {
    int price;
    int hearts;
};

constexpr std::array offers{Offer{50, 5}, Offer{150, 20}, Offer{300, 50}};

// Only a mission whose no equals the hearts bought is touched, so the offer of 20 hearts leaves a
// mission for 5 as it was.
void countForMissions(Game& game, Offer offer) {
    missionCheckFunction(game, [offer](const MissionData& mission, std::int64_t& progress) {
        if (mission.type != MissionType::buyHearts || mission.no != offer.hearts) return false;
        progress = offer.price;
        return true;
    });
}

/// Runs to its end even if the popup goes.
void buyHearts(Game& game, Offer offer, Callback onSaved) {
    const LedgerEntry payment = changeDiamonds(game, -offer.price, LedgerCase::Hearts);
    // With two places free in the bar, an offer of 20 puts 2 hearts there and 18 into the stock,
    // which is why both columns are saved below.
    shareOutHearts(game.PLAYERS.value(), offer.hearts);
    // It captures nothing of the popup itself, so the missions are still counted if the popup is
    // gone by then.
    const Callback finish = [&game, offer, onSaved = std::move(onSaved)] {
        countForMissions(game, offer);
        onSaved();
    };
    saveBalance(game, payment, finish, {PlayerColumn::play, PlayerColumn::stock});
}

class HeartExchange {
public:
    HeartExchange(Game& game, Node popup, Callback onDone) : game_(game), popup_(popup), onDone_(std::move(onDone)) {}

    void open() {
        openTradeWindow(game_, popup_, [this] { close(); });
        addSpeech(popup_, game_.text(Text::HeartExchangeGuide), {220, 355});
        goods_ = popup_.addGroup();
        drawGoods();

        const Node shopButton = setImage(popup_, "image/ui/button_dia.png").at(222, 122).scaled(0.5);
        breathe(shopButton);
        Push(game_, shopButton, [this] { openShop(); });
    }

private:
    /// All that depends on the balance.
    void drawGoods() {
        allDelete(goods_);
        drawDiamondCount(goods_, {100, 122}, game_.PLAYERS.value().diamond);
        // The three rows lie at y 170, 212 and 254.
        for (std::size_t row = 0; row < offers.size(); ++row) drawOffer(offers.at(row), 170 + 42.0 * row);
    }

    void drawOffer(Offer offer, double y) {
        drawAmount(goods_, "image/ui/heart.png", "+" + std::to_string(offer.hearts), {70, y});
        drawAmount(goods_, "image/ui/icon_diamond.png", "-" + std::to_string(offer.price), {140, y});

        const Node button = setImage(goods_, "image/ui/button_trade.png").at(234, y).scaled(0.45);
        if (affords(offer)) {
            Push(game_, button, [this, offer] { trade(offer); });
        } else {
            button.setColor(colors::disabled);
        }
    }

    bool affords(Offer offer) const { return offer.price <= game_.PLAYERS.value().diamond; }

    void openShop() {
        const Node shop = popup_.addGroup();
        // The balance may have grown in the shop, so the offers are judged afresh when it closes.
        inappMenu(game_, shop, [this, shop] {
            shop.remove();
            drawGoods();
        });
    }

    void trade(Offer offer) {
        // The button was judged when it was drawn, and the balance may have changed since.
        if (!affords(offer)) return;
        game_.loading.playFunc();
        // The indicator is not enough, since the hub's heart bar may stop it while the save is under way. The cover
        // stays for the confirmation.
        addCover(popup_, 1);
        buyHearts(game_, offer, popup_.whileAlive([this, offer] { confirm(offer); }));
    }

    void confirm(Offer offer) {
        drawGoods();
        game_.sound.play(se::buy);
        showNotice(game_, Text::HeartsExchangedTitle, game_.text(Text::HeartsExchanged, offer.hearts),
                   popup_.whileAlive([this] { finish(); }));
    }

    void finish() const {
        game_.loading.stopFunc();
        popup_.remove();
        onDone_();
    }

    void close() const {
        popup_.remove();
        checkSponsorPay(game_);
    }

    Game& game_;
    Node popup_;
    Callback onDone_;
    Node goods_;
};

} // namespace

void heartMenu(Game& game, Node parent, Callback onDone) {
    // The flag is not reset in this function: it is the popup's own handle, and the check relies
    // on it testing false once the popup is removed.
    if (game.heartMenuFlag || !parent) return;
    const Node popup = game.heartMenuFlag = parent.addGroup();
    popup.own<HeartExchange>(game, popup, std::move(onDone))->open();
}

} // namespace pebpeb
