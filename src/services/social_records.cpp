/*
 * Turns back-end rows into links and presents, and builds the request that loads links; a row with
 * any field that cannot be read gives nothing, not a half-filled record.
 */
#include "services/social_records.h"

namespace pebpeb {
namespace {

// Any number but 0 and 1 counts as ended, so an unknown state never passes for a friendship: 2 and
// 7 both give Ended.
LinkCase linkCaseOf(std::int64_t number) {
    if (number == 0) return LinkCase::Pending;
    return number == 1 ? LinkCase::Friends : LinkCase::Ended;
}

} // namespace

std::optional<Link> Link::from(const wire::Row& row) {
    const auto id = readNumber(row, "id");
    const auto ida = readNumber(row, "ida");
    const auto idb = readNumber(row, "idb");
    const auto state = readNumber(row, "case");
    const auto send = readNumber(row, "send");
    if (!id || !ida || !idb || !state || !send) return std::nullopt;
    return Link{*id, *ida, *idb, linkCaseOf(*state), *send};
}

wire::Load linksWhere(wire::WhereText where) {
    return {.table = wire::Table::coops,
            .type = wire::LoadType::all,
            .where = std::move(where),
            .limit = mostFriends,
            .order = wire::descending("id")};
}

// Keeps the order of the links and looks at no state, so pending and ended ones count too unless
// the caller's query left them out.
std::vector<AccountId> othersIn(const std::vector<Link>& links, AccountId player) {
    std::vector<AccountId> others;
    for (const Link& link : links) others.push_back(link.otherThan(player));
    return others;
}

std::optional<Present> Present::from(const wire::Row& row) {
    const auto id = readNumber(row, "id");
    const auto mid = readNumber(row, "mid");
    const auto eid = readNumber(row, "eid");
    const auto qty = readNumber(row, "qty");
    const auto modified = readNumber(row, "modified");
    if (!id || !mid || !eid || !qty || !modified) return std::nullopt;
    return Present{id, *mid, *eid, *qty, *modified};
}

} // namespace pebpeb
