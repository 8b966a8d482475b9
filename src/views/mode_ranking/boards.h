#pragma once

#include "services/ranking_row.h"
#include "services/row_loader.h"

#include <compare>
#include <map>

namespace pebpeb::mode_ranking {

enum class Period { Day, AllTime };
enum class Scope { Nearby, Top, Friends };

/// Which board the three rows of tabs have chosen.
struct Choice {
    int level = 1;
    Period caseTime = Period::Day;
    Scope caseOrder = Scope::Nearby;

    auto operator<=>(const Choice&) const = default;
};

/// A player's place on a board.
struct Standing {
    Account player;
    RankingRow row;
};

using Standings = std::vector<Standing>;

/// The boards of one visit. Each is loaded once, and all are measured against one reading of the server's clock.
class Boards {
public:
    /// This object must live as long as `owner`.
    Boards(Game& game, RowLoader& loader, Node owner) : game_(game), loader_(loader), owner_(owner) {}

    void request(const Choice& choice);
    /// Best first. Null until the board and the player's friends have arrived.
    const Standings* find(const Choice& choice) const;

    bool isFriend(AccountId id) const;
    /// How the player stands on a board that has arrived, whether it lists them or not.
    RankingRow ownRow(const Choice& choice) const;

private:
    void loadFunc(const Choice& choice);
    void loadFriends();
    void loadNearby(const Choice& choice);
    void loadTop(const Choice& choice);
    void store(const Choice& choice, const std::vector<Account>& players);
    wire::Board boardOf(const Choice& choice) const;

    Game& game_;
    RowLoader& loader_;
    const Node owner_;
    UnixTime serverTime_ = 0;
    std::optional<std::vector<AccountId>> coopIdList_;
    std::map<Choice, Standings> boards_;
};

} // namespace pebpeb::mode_ranking
