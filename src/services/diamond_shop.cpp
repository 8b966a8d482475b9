#include "services/diamond_shop.h"

#include "framework/balloon.h"
#include "framework/display.h"
#include "framework/game.h"
#include "framework/push.h"
#include "services/purchase_consent.h"
#include "services/purchases.h"
#include "services/reward_bridge.h"
#include "services/windows.h"

namespace pebpeb {
namespace {

constexpr double rowPitch = 44;

class DiamondShop {
public:
    DiamondShop(Game& game, Node popup, Callback onDone) : game_(game), popup_(popup), onDone_(std::move(onDone)) {}

    void open() {
        iapFirstCheck(game_, popup_.whileAlive([this] { deliverHeldPurchase(); }));
        draw();
    }

private:
    void draw() {
        openTradeWindow(game_, popup_, [this] { popup_.remove(); });
        addSpeech(popup_, game_.text(Text::DiamondShopGuide), {220, 355});

        const int packs = game_.setting.otherStore ? 0 : std::ssize(packDiamonds);
        const double top = tradeWindowY - packs * rowPitch / 2;
        Push(game_, addRow(top, "?", "image/ui/button_free.png"), [this] { brelRewardsPageFunc(game_); });
        for (int pack = 1; pack <= packs; ++pack) {
            const std::string amount = std::to_string(packDiamonds.at(pack - 1));
            iapFunc(game_, addRow(top + pack * rowPitch, amount, "image/ui/button_buy.png"), pack, creditHere());
        }
    }

    /// Gives the row's button.
    Node addRow(double y, const std::string& amount, const std::string& button) const {
        drawAmount(popup_, "image/ui/icon_diamond.png", "+" + amount, {80, y});
        return setImage(popup_, button).at(215, y).scaled(0.45);
    }

    /// A purchase that is recorded only after the shop has gone waits for the next one to open.
    OnBought creditHere() {
        return popup_.whileAlive([this](const Credit& credit) { startCredit(credit); });
    }

    void startCredit(const Credit& credit) {
        // No diamonds may be spent until this is saved, and the hub's heart bar may stop the indicator before then.
        if (!cover_) cover_ = addCover(popup_, 1);
        creditPurchase(game_, credit, popup_.whileAlive([this] { endCredit(); }),
                       popup_.whileAlive([this] { confirm(); }));
    }

    void endCredit() {
        del(cover_);
        game_.loading.stopFunc();
    }

    void confirm() {
        if (deliverHeldPurchase()) return;
        game_.inappMenuFlag = {};
        onDone_();
    }

    /// Takes up a purchase that was cut off or came when nobody waited for it, and tells whether there is one.
    bool deliverHeldPurchase() {
        while (!game_.store.held().empty()) {
            const Transaction purchase = game_.store.held().front();
            if (!wasCredited(game_, purchase.identifier)) {
                game_.loading.playFunc();
                recordPurchase(game_, purchase, creditHere());
                return true;
            }
            game_.store.settle(purchase.identifier);
        }
        return false;
    }

    Game& game_;
    Node popup_;
    Node cover_;
    Callback onDone_;
};

} // namespace

void inappMenu(Game& game, Node parent, Callback onDone) {
    if (game.inappMenuFlag) return;
    const Node popup = (parent ? parent : game.gm.gameGroup()).addGroup();
    game.inappMenuFlag = popup;
    popup.own<DiamondShop>(game, popup, std::move(onDone))->open();
}

} // namespace pebpeb
