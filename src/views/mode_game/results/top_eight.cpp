/*
 * Loads the best daily scores of one level and draws them beside the buttons that leave the view.
 * Three steps follow one another: the server's time, the accounts on the board, then the drawing.
 * Each wait is tied to the group, so an answer that comes after the group has gone draws nothing.
 */
#include "views/mode_game/results/top_eight.h"

#include "framework/alerts.h"
#include "framework/backend.h"
#include "framework/display.h"
#include "framework/game.h"
#include "services/buttons.h"
#include "services/ranking_row.h"
#include "services/row_loader.h"
#include "services/side_list.h"
#include "views/mode_game/curtain.h"
#include "views/mode_game/results/exits.h"

namespace pebpeb::mode_game {
namespace {

constexpr int rowCount = 8;

std::vector<RankingRow> rowsOf(const std::vector<Account>& rankingData, int level, AccountId own) {
    std::vector<RankingRow> rows;
    for (const Account& account : rankingData) {
        // Shows the daily score of this level, not the all-time best, and marks the row whose
        // account id is the player's.
        rows.push_back({.name = account.name, .score = account.at(level).scoreday, .own = account.id == own});
    }
    // Fewer accounts are filled up with blank rows: five accounts give three blanks. This comes
    // before the ranking, so that `scores` and `rows` have equal length and share their indices.
    rows.resize(rowCount);

    std::vector<std::int64_t> scores;
    for (const RankingRow& row : rows) scores.push_back(row.score);
    const std::vector<std::int64_t> ranks = competitionRanks(scores);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].rank = ranks[i];
    return rows;
}

void resultFunc(Game& game, Node textGroup, int level, const std::vector<Account>& rankingData) {
    game.loading.stopFunc();
    addCurtain(textGroup);
    addExit(game, textGroup, "image/ui/button_result_mission.png", {60, 300}, ViewId::mode_mission);
    addRetryButton(game, textGroup, {60, 360}, level);
    addTitleButton(game, textGroup, {60, 420});

    addRankingHeading(textGroup);
    setRankingBase(textGroup);
    addExit(game, textGroup, "image/ui/button_more.png", {sideListX, 440}, ViewId::mode_ranking, {.rank = level});
    addLevelPicture(textGroup, level).at(64, 64).scaled(0.5);

    int place = 0;
    // `place` is the row's position on the screen and simply counts up from 0. The rank printed in
    // it comes from the scores.
    for (const RankingRow& row : rowsOf(rankingData, level, game.AID)) drawRankingRow(textGroup, place++, row, -40);
}

void loadTopEight(Game& game, Node textGroup, int level, UnixTime serverTime) {
    // The window is measured back from the server's time, as it is when a score is posted, so the
    // device's clock has no say in who is listed.
    const wire::Board board{level, serverTime - dayWindow};
    const wire::Load load = bestOnBoard(board, wire::whereOnBoard(board), rowCount);
    // `level` and the node are captured by value because this function returns before the answer
    // arrives.
    loadDB(game, load, textGroup.whileAlive([&game, textGroup, level](const BackendAnswer& answer) {
        const auto rankingData = answer.records<Account>();
        if (!rankingData) return showNetworkError(game);
        resultFunc(game, textGroup, level, *rankingData);
    }));
}

} // namespace

void getRanking(Game& game, Node textGroup, int level) {
    game.loading.playFunc();
    // Without the time, the indicator runs on until it offers the way back to the title.
    getDBtime(game, textGroup.whileAlive([&game, textGroup, level](std::optional<UnixTime> time) {
        if (time) loadTopEight(game, textGroup, level, *time);
    }));
}

} // namespace pebpeb::mode_game
