#include "views/mode_game/results/score_post.h"

#include "framework/backend.h"
#include "framework/game.h"

namespace pebpeb::mode_game {
namespace {

using OnOutcome = std::function<void(PostOutcome)>;

void postAt(Game& game, int level, std::int64_t score, UnixTime serverTime, const OnOutcome& onOutcome) {
    const Account& account = game.MASTERS.value();
    const std::string prefix = "lv" + std::to_string(level);
    Account::Scores raised = account.at(level);
    wire::Save save{.table = wire::Table::masters, .id = account.id};
    if (raised.score < score) {
        save.values.emplace_back(prefix + "score", raised.score = score);
    }
    if (raised.scoreday < score || raised.modifiedday < serverTime - dayWindow) {
        save.values.emplace_back(prefix + "scoreday", raised.scoreday = score);
        save.values.emplace_back(prefix + "modifiedday", raised.modifiedday = serverTime);
    }
    if (save.values.empty()) return onOutcome(PostOutcome::NothingToPost);

    saveDB(game, save, [&game, level, raised, onOutcome](const BackendAnswer& answer) {
        if (!answer.updated()) return onOutcome(PostOutcome::Failed);
        // Any sooner, a second try after a failure would find nothing to post.
        game.MASTERS->at(level) = raised;
        onOutcome(PostOutcome::Posted);
    });
}

} // namespace

void postScore(Game& game, int level, std::int64_t score, OnOutcome onOutcome) {
    getDBtime(game, [&game, level, score, onOutcome = std::move(onOutcome)](std::optional<UnixTime> time) {
        if (time) postAt(game, level, score, *time, onOutcome);
    });
}

} // namespace pebpeb::mode_game
