/*
 * Loads ranking boards and keeps the standings of each `Choice` once they have come. `request`
 * first gets the server's time if it is unknown; `loadFunc` then asks for the friends, if they are
 * missing, and for the players around the own score or at the top. Both kinds of answer end in
 * `store`. The friends and the standings may arrive in either order, so `find` returns a board
 * only when both are there.
 */
#include "views/mode_ranking/boards.h"

#include "framework/game.h"
#include "services/social_records.h"

#include <algorithm>

namespace pebpeb::mode_ranking {
namespace {

constexpr int nearbyRows = 25;
constexpr int topRows = 50;

std::int64_t scoreOf(const Account& player, const Choice& choice) {
    const Account::Scores& scores = player.at(choice.level);
    return choice.caseTime == Period::Day ? scores.scoreday : scores.score;
}

} // namespace

void Boards::request(const Choice& choice) {
    // A stored board is not asked for again, so its scores stay as they were when it was loaded.
    if (boards_.contains(choice)) return;
    if (serverTime_ != 0) return loadFunc(choice);

    // The choice is captured by value, since the caller's own may have changed by the time the
    // answer comes.
    const auto onTime = [this, choice](std::optional<UnixTime> time) {
        if (!time) {
            game_.loading.stopFunc();
            return loader_.fail();
        }
        // Kept for later requests, so the day boards loaded after this share one starting time.
        serverTime_ = *time;
        loadFunc(choice);
    };
    getDBtime(game_, owner_.whileAlive(onTime));
}

const Standings* Boards::find(const Choice& choice) const {
    const auto found = boards_.find(choice);
    return coopIdList_ && found != boards_.end() ? &found->second : nullptr;
}

bool Boards::isFriend(AccountId id) const {
    return coopIdList_ && std::ranges::count(*coopIdList_, id) > 0;
}

RankingRow Boards::ownRow(const Choice& choice) const {
    const Account& own = game_.MASTERS.value();
    RankingRow row{.name = own.name, .score = scoreOf(own, choice), .own = true};

    // The board must have been stored before, as `at` throws for a missing one.
    const Standings& standings = boards_.at(choice);
    const auto listed = std::ranges::find_if(standings, [](const Standing& standing) { return standing.row.own; });
    if (listed != standings.end()) {
        row.rank = listed->row.rank;
    } else if (const auto since = boardOf(choice).since; since && own.at(choice.level).modifiedday <= *since) {
        row.score = 0;
    }
    return row;
}

void Boards::loadFunc(const Choice& choice) {
    if (!game_.MASTERS) return loader_.fail();
    if (!coopIdList_) loadFriends();
    choice.caseOrder == Scope::Nearby ? loadNearby(choice) : loadTop(choice);
}

void Boards::loadFriends() {
    loader_.all<Link>(linksWhere(wire::whereFriendLinks(game_.AID)),
                      [this](const std::vector<Link>& links) { coopIdList_ = othersIn(links, game_.AID); });
}

void Boards::loadNearby(const Choice& choice) {
    // After a failure the loading indicator runs on, until it offers the way back to the title.
    const auto onAnswer = [this, choice](const BackendAnswer& answer) {
        if (const auto players = answer.records<Account>()) store(choice, *players);
    };
    loadDBrankfb(game_, wire::rankAround(boardOf(choice), scoreOf(game_.MASTERS.value(), choice), nearbyRows),
                 owner_.whileAlive(onAnswer));
}

void Boards::loadTop(const Choice& choice) {
    const wire::Board board = boardOf(choice);
    std::vector<AccountId> circle = coopIdList_.value_or(std::vector<AccountId>{});
    // Friend links yield only the others' ids, so the player's own is added to appear among the
    // friends.
    circle.insert(circle.begin(), game_.AID);
    const wire::WhereText where =
        choice.caseOrder == Scope::Friends ? whereOnBoard(board, circle) : whereOnBoard(board);
    const wire::Load load = bestOnBoard(board, where, topRows);
    loader_.all<Account>(load, [this, choice](const std::vector<Account>& players) { store(choice, players); });
}

void Boards::store(const Choice& choice, const std::vector<Account>& players) {
    std::vector<std::int64_t> scores;
    for (const Account& player : players) scores.push_back(scoreOf(player, choice));
    const std::vector<std::int64_t> ranks = competitionRanks(scores);

    Standings standings;
    // Keeps at most 50 rows, even if the answer holds more players.
    for (std::size_t i = 0; i < std::min<std::size_t>(players.size(), topRows); ++i) {
        const Account& player = players[i];
        // A rank that came with the player wins over the computed one: a player sent with rank 120
        // keeps it even when first in this list.
        standings.push_back({player, {player.rank.value_or(ranks[i]), player.name, scores[i], player.id == game_.AID}});
    }
    // `request` does not notice a load still under way, so the same choice may be answered twice;
    // the later answer replaces the earlier.
    boards_[choice] = std::move(standings);
}

wire::Board Boards::boardOf(const Choice& choice) const {
    // Leaves `since` empty, which is how `ownRow` tells this from a day board.
    if (choice.caseTime == Period::AllTime) return {choice.level};
    return {choice.level, serverTime_ - dayWindow};
}

} // namespace pebpeb::mode_ranking
