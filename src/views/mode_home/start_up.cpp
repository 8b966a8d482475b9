#include "views/mode_home/start_up.h"

#include "framework/alerts.h"
#include "framework/game.h"
#include "framework/text_tools.h"
#include "services/row_loader.h"
#include "views/mode_home/account.h"

#include <utility>

namespace pebpeb::mode_home {
namespace {

using wire::Table;

/// Versions compare as decimal numbers, so 1.10 is older than 1.7.
bool isNewer(std::string_view version, std::string_view than) {
    return toNumber(version) > toNumber(than);
}

/// Lives as long as one of its answers is awaited.
class StartUp : public std::enable_shared_from_this<StartUp> {
public:
    StartUp(Game& game, Node hub, StartUpListener listener) : game_(game), hub_(hub), listener_(std::move(listener)) {}

    void start() {
        // Hearts and the log-in day are reckoned from the clock, so nothing may go ahead without it.
        if (game_.TimeMaster == 0) return getDBtime(game_, next(&StartUp::takeTime));
        checkVersion();
    }

private:
    template <class... Arguments>
    std::function<void(Arguments...)> next(void (StartUp::*step)(Arguments...)) {
        return std::bind_front(step, shared_from_this());
    }

    void takeTime(std::optional<UnixTime> time) { time ? checkVersion() : fail(); }

    void checkVersion() { loadDB(game_, Table::appMasters, 1, next(&StartUp::takeVersion)); }

    void takeVersion(const BackendAnswer& answer) {
        if (answer.noData()) return findAccount();
        const std::optional<wire::Row> row = answer.row();
        if (!row) return fail();

        game_.APPMASTERS = AppMaster::from(*row, game_.setting.deviceCase);
        if (!isNewer(game_.APPMASTERS->ver, game_.setting.AppVersion)) return findAccount();
        // Over a round, the notice would take the player's touches while the clock runs.
        if (hub_) showNotice(game_, Text::Confirmation, Text::UpdateAvailable, next(&StartUp::openStorePage));
    }

    void openStorePage() {
        const std::string& url = game_.APPMASTERS.value().url;
        url.empty() ? findAccount() : game_.platform.system.openUrl(url);
    }

    void findAccount() { game_.MASTERS ? loadRecords() : loadAccount(game_, next(&StartUp::takeAccount)); }

    void takeAccount(const BackendAnswer& answer) {
        if (adoptAccount(game_, answer)) return loadRecords();
        if (!answer.noData()) return fail();
        if (hub_) listener_.onNewUser();
    }

    void loadRecords() {
        if (game_.PLAYERS) {
            refreshProfile(game_);
        } else {
            loadDB(game_, Table::players, game_.AID, next(&StartUp::takePlayer));
        }
        if (!game_.MISSIONS) loadDB(game_, Table::missions, game_.AID, next(&StartUp::takeMissions));
        if (!game_.CUSTOMS) loadDB(game_, Table::customs, game_.AID, next(&StartUp::takeCustoms));

        loadDB(game_, countOfRows(Table::presents, wire::whereOpenPresents(game_.AID)), next(&StartUp::takePresents));
        if (game_.COOP_SEND_ALERT == 0) {
            loadDB(game_, countOfRows(Table::coops, wire::whereWaitingRequests(game_.AID)),
                   next(&StartUp::takeRequests));
        }
    }

    void takePlayer(const BackendAnswer& answer) {
        if (take(answer, game_.PLAYERS, &Game::PLAYERS_DEF)) refreshProfile(game_);
    }

    void takeMissions(const BackendAnswer& answer) { take(answer, game_.MISSIONS, &Game::MISSIONS_DEF); }
    void takeCustoms(const BackendAnswer& answer) { take(answer, game_.CUSTOMS, &Game::CUSTOMS_DEF); }

    /// Tells whether this answer has filled the record.
    template <class Record>
    bool take(const BackendAnswer& answer, std::optional<Record>& record, void (Game::*setDefaults)()) {
        // A later entry's answer has come first, and the player may have changed the record since.
        if (record) return false;
        if (answer.noData()) {
            (game_.*setDefaults)();
        } else {
            record = answer.record<Record>();
        }
        if (!record) fail();
        return record.has_value();
    }

    void takePresents(const BackendAnswer& answer) {
        if (hub_ && answer.count() > 0) listener_.onPresents(*answer.count());
    }

    void takeRequests(const BackendAnswer& answer) {
        if (answer.count() > 0) game_.COOP_SEND_ALERT = *answer.count();
    }

    /// One alert is enough for requests that fail together, and none must end a round that has begun since.
    void fail() {
        if (hub_ && !std::exchange(failed_, true)) showNetworkError(game_);
    }

    Game& game_;
    Node hub_;
    StartUpListener listener_;
    bool failed_ = false;
};

} // namespace

void startUp(Game& game, Node hub, StartUpListener listener) {
    std::make_shared<StartUp>(game, hub, std::move(listener))->start();
}

bool hasRecords(const Game& game) {
    return game.TimeMaster > 0 && game.MASTERS && game.PLAYERS && game.MISSIONS && game.CUSTOMS;
}

} // namespace pebpeb::mode_home
