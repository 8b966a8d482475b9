/*
 * Loads the links of a tab, then the accounts and missions of the players at their other ends, and
 * keeps the result per tab. A roster is built up in loading_ and moved into rosters_ only when
 * both answers are in, so readers get null or a finished one. Each opening raises openings_, which
 * makes answers to earlier openings fall away.
 */
#include "views/mode_friend/friendships.h"

#include "framework/game.h"

#include <algorithm>

namespace pebpeb::mode_friend {

void Friendships::open(Tab tab) {
    tab_ = tab;
    // Counted even if the tab needs no loading, so that a late answer for the previous tab cannot
    // be filed under this one.
    ++openings_;
    if (roster() && !roster()->coop.empty()) return;

    rosters_.erase(tab);
    const auto where = tab == Tab::Friends ? wire::whereFriendLinks(game_.AID) : wire::whereWaitingRequests(game_.AID);
    loader_.all<Link>(linksWhere(where),
                      whileLatest([this](std::vector<Link> links) { loadPlayers(std::move(links)); }));
}

const Roster* Friendships::roster() const {
    const auto found = rosters_.find(tab_);
    return found == rosters_.end() ? nullptr : &found->second;
}

std::optional<Link> Friendships::linkWith(AccountId other) const {
    if (!roster()) return std::nullopt;
    const std::vector<Link>& links = roster()->sendData;
    const auto found = std::ranges::find(links, other, [this](const Link& link) { return link.otherThan(game_.AID); });
    return found == links.end() ? std::nullopt : std::optional{*found};
}

void Friendships::loadPlayers(std::vector<Link> links) {
    if (tab_ == Tab::Friends) friendQty = std::ssize(links);
    if (links.empty()) {
        // An empty roster is stored so that the tab counts as loaded and roster() stops giving
        // null.
        rosters_[tab_] = {};
        return;
    }

    const auto onAccounts = [this](std::vector<Account> accounts) {
        loading_.coop = std::move(accounts);
        finishLoad();
    };
    const auto onMissions = [this](const std::vector<Missions>& rows) {
        for (const Missions& missions : rows) loading_.missionData[missions.id] = missions;
        finishLoad();
    };
    // The ids must be taken before the links are moved away in the next statement.
    const std::vector<AccountId> ids = othersIn(links, game_.AID);
    loading_ = {.sendData = std::move(links)};
    // The two answers may come in either order; the second brings the count from 2 to 0 and files
    // the roster.
    answersDue_ = 2;
    loader_.all<Account>(rowsWithIds(wire::Table::masters, ids), whileLatest(onAccounts));
    loader_.all<Missions>(rowsWithIds(wire::Table::missions, ids), whileLatest(onMissions));
}

void Friendships::finishLoad() {
    if (--answersDue_ == 0) rosters_[tab_] = std::move(loading_);
}

} // namespace pebpeb::mode_friend
