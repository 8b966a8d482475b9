/*
 * Raises the player's best and daily scores and saves only the columns that changed. Two states
 * are kept apart: `MASTERS` holds what the back end has confirmed, and `scoresSent` what has been
 * sent, confirmed or not.
 */
#include "views/mode_game/results/score_post.h"

#include "framework/backend.h"
#include "framework/game.h"

#include <algorithm>

namespace pebpeb::mode_game {
namespace {

using OnOutcome = std::function<void(PostOutcome)>;

Account::Scores raisedBy(Account::Scores scores, std::int64_t score, UnixTime serverTime) {
    scores.score = std::max(scores.score, score);
    // A daily score older than the window gives way even to a lower one: an outdated 900 is
    // replaced by 700. An equal score within the window keeps its earlier time.
    if (scores.scoreday < score || scores.modifiedday < serverTime - dayWindow) {
        scores.scoreday = score;
        scores.modifiedday = serverTime;
    }
    return scores;
}

void postAt(Game& game, int level, std::int64_t score, UnixTime serverTime, const OnOutcome& onOutcome) {
    const Account& account = game.MASTERS.value();
    const Account::Scores& known = account.at(level);
    // A post whose answer was lost may have been stored, and a lower score must not replace it.
    Account::Scores& sent = game.scoresSent.try_emplace(level, known).first->second;
    const Account::Scores raised = sent = raisedBy(sent, score, serverTime);

    const std::string prefix = "lv" + std::to_string(level);
    wire::Save save{.table = wire::Table::masters, .id = account.id};
    // Compared with the confirmed scores, not the sent ones, so a failed post is sent again. For
    // level 2 the column is "lv2score".
    if (raised.score != known.score) save.values.emplace_back(prefix + "score", raised.score);
    // The daily score and its time are saved as a pair, since the score counts only within the
    // window from that time.
    if (raised.scoreday != known.scoreday || raised.modifiedday != known.modifiedday) {
        save.values.emplace_back(prefix + "scoreday", raised.scoreday);
        save.values.emplace_back(prefix + "modifiedday", raised.modifiedday);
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
