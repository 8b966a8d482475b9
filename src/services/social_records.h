#pragma once

#include "framework/records.h"
#include "wire/request.h"

// The rows that tie players to one another.
namespace pebpeb {

/// The most friends that a player may have, and the most requests that may wait for one.
inline constexpr int mostFriends = 50;

enum class LinkCase { Pending = 0, Friends = 1, Ended = 2 };

/// A `coops` row. A pair of players has at most one, which is never deleted.
struct Link {
    static std::optional<Link> from(const wire::Row& row);

    AccountId otherThan(AccountId player) const { return ida == player ? idb : ida; }

    std::int64_t id = 0;
    /// The smaller of the two ids.
    AccountId ida = 0;
    AccountId idb = 0;
    LinkCase state = LinkCase::Pending;
    /// Who sent the request.
    AccountId send = 0;
};

/// The load of the newest links that match, as many as a player may have.
wire::Load linksWhere(wire::WhereText where);

/// The players at the other end of a player's links.
std::vector<AccountId> othersIn(const std::vector<Link>& links, AccountId player);

/// A `presents` row: the hearts that one giver has sent to one receiver.
struct Present {
    static std::optional<Present> from(const wire::Row& row);
    bool operator==(const Present&) const = default;

    /// Nothing until the row has been loaded from the back end.
    std::optional<std::int64_t> id;
    /// The receiver.
    AccountId mid = 0;
    /// The giver; 0 for the operators.
    AccountId eid = 0;
    /// Hearts not yet taken.
    std::int64_t qty = 0;
    /// When the last of them was given.
    UnixTime modified = 0;
};

} // namespace pebpeb
