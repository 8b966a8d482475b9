/*
 * Settles a finished round before its screens appear. The score is counted into the missions, the
 * changed missions are saved, and the proficiency level at entry picks the screen.
 */
#include "views/mode_game/results/results.h"

#include "catalogue/mission_data.h"
#include "framework/alerts.h"
#include "framework/game.h"
#include "framework/saves.h"
#include "views/mode_game/results/result_screen.h"

namespace pebpeb::mode_game {
namespace {

void countScore(RoundOutcome& round) {
    for (auto& [number, open] : round.missionData) {
        const MissionData mission = getMissionData(number);
        // Keeps the best score of this game level: progress 500 becomes 800 after a round of 800,
        // but stays after one of 500 or less.
        if (mission.type != MissionType::score || mission.no != round.rank || open.progress >= round.score) continue;
        open.progress = round.score;
        round.missionSave = true;
    }
}

void missionDataSaveFunc(Game& game, const RoundOutcome& round) {
    if (!round.missionSave) return;
    // Copied entry by entry, so that missions outside the round's copy keep their state.
    for (const auto& [number, counted] : round.missionData) game.MISSIONS->data[number] = counted;
    saveMissions(game, {MissionsColumn::data}, orNetworkError(game, Accept::InsertOrUpdate));
}

void playResultMusic(BGMPlayer& bgm) {
    if (bgm.filename() == music::result) return;
    bgm.free();
    bgm.load(music::result);
    bgm.play(1);
}

} // namespace

void submitScore(Game& game, Node textGroup, RoundOutcome outcome, Callback onWindowDone) {
    if (!game.MISSIONS || !game.PLAYERS) return showNetworkError(game);
    // Must come before the save, since it may raise `missionSave`.
    countScore(outcome);
    playResultMusic(game.bgm);
    missionDataSaveFunc(game, outcome);

    // The group owns the screen, which therefore outlives this call and can serve its buttons.
    const auto result =
        textGroup.own<ResultScreen>(game, textGroup, outcome.rank, outcome.score, std::move(onWindowDone));
    if (outcome.slv < slvList.back()) {
        result->simpleResultFunc();
    } else {
        result->showWindow();
    }
}

} // namespace pebpeb::mode_game
