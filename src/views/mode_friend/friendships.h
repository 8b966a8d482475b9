#pragma once

#include "services/row_loader.h"
#include "services/social_records.h"

#include <map>

namespace pebpeb::mode_friend {

enum class Tab { Friends, Requests };

/// What one tab lists.
struct Roster {
    /// The player's links, newest first.
    std::vector<Link> sendData;
    /// The players at the other end of the links, as far as their accounts exist; the highest id first.
    std::vector<Account> coop;
    std::map<AccountId, Missions> missionData;
};

/// The player's friends and waiting requests, as far as this visit has loaded them.
class Friendships {
public:
    Friendships(const Game& game, RowLoader& loader) : game_(game), loader_(loader) {}

    /// Makes the tab the one shown, and loads it unless it lists somebody already.
    void open(Tab tab);
    /// Makes both tabs load afresh when they are next opened.
    void forget() { rosters_.clear(); }

    Tab tab() const { return tab_; }
    /// That of the tab shown; null while it is being loaded.
    const Roster* roster() const;
    std::optional<Link> linkWith(AccountId other) const;

    /// The links of the friends tab when it was last loaded, and the requests accepted since.
    std::int64_t friendQty = 0;

private:
    void loadPlayers(std::vector<Link> links);
    void finishLoad();

    /// Drops the answer if another tab has been opened meanwhile.
    template <class Function>
    auto whileLatest(Function function) {
        return [this, opening = openings_, function](auto records) {
            if (opening == openings_) function(std::move(records));
        };
    }

    const Game& game_;
    RowLoader& loader_;
    Tab tab_ = Tab::Friends;
    std::map<Tab, Roster> rosters_;

    /// How often a tab has been opened, by which a late answer is known.
    int openings_ = 0;
    /// The roster whose accounts and missions are on their way.
    Roster loading_;
    int answersDue_ = 0;
};

} // namespace pebpeb::mode_friend
