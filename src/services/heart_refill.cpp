#include "services/heart_refill.h"

#include "framework/alerts.h"
#include "framework/game.h"
#include "framework/saves.h"
#include "services/hearts.h"

namespace pebpeb {
namespace {

/// An app's clock that is this many seconds ahead of the server's has been tampered with.
constexpr UnixTime suspiciousLead = 60;

class Refill {
public:
    Refill(Game& game, Node owner, std::function<void(bool added)> onRecovered)
        : game_(game), owner_(owner), onRecovered_(std::move(onRecovered)), atStart_(game.PLAYERS.value()) {}

    void start() {
        game_.loading.playFunc();
        getDBtime(game_, owner_.whileAlive([this](std::optional<UnixTime> time) { takeTime(time); }));
    }

private:
    void takeTime(std::optional<UnixTime> time) {
        if (!time) return showNetworkError(game_);
        const bool ranAhead = game_.TimeMaster - *time >= suspiciousLead;
        // A clock that stayed wrong would fail every later refill too.
        game_.setClock(*time);
        if (ranAhead) return showNetworkError(game_);

        loadDB(game_, wire::Table::players, game_.AID,
               owner_.whileAlive([this, now = *time](const BackendAnswer& answer) { takeRow(answer, now); }));
    }

    void takeRow(const BackendAnswer& answer, UnixTime now) {
        const std::optional<Player> stored = answer.record<Player>();
        if (!stored) return showNetworkError(game_);

        Player& player = game_.PLAYERS.value();
        // Hearts that were spent or gained while the row was on its way are newer than the row.
        if (player.play == atStart_.play && player.stock == atStart_.stock) {
            player.play = stored->play;
            player.stock = stored->stock;
            player.timebase = stored->timebase;
        }
        // A row that another device has filled still has its wait moved on, and is drawn.
        if (!intervalRunOut(player, now)) return onRecovered_(false);

        refillHearts(player, now);
        savePlayer(game_, {PlayerColumn::play, PlayerColumn::timebase},
                   owner_.whileAlive(orNetworkError(game_, Accept::AnyAnswer, [this] { onRecovered_(true); })));
    }

    Game& game_;
    Node owner_;
    std::function<void(bool added)> onRecovered_;
    Player atStart_;
};

} // namespace

void requestRefill(Game& game, Node owner, std::function<void(bool added)> onRecovered) {
    owner.own<Refill>(game, owner, std::move(onRecovered))->start();
}

} // namespace pebpeb
