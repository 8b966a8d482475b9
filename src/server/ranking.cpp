#include "server/ranking.h"

#include <algorithm>

namespace pebpeb::server {
namespace {

wire::Filter inWindow(const wire::Rankfb& request, std::vector<wire::Filter> conditions) {
    conditions.push_back(greaterThan({request.timefield, request.time}));
    return allOf(std::move(conditions));
}

wire::Rows neighbours(const TableRows& table, const wire::Rankfb& request) {
    const wire::Value own{request.key, std::max<std::int64_t>(request.val, 0)};
    const wire::Filter better = inWindow(request, {greaterThan(own)});
    const wire::Filter others = inWindow(request, {atMost(own), greaterThan({request.key, 0})});

    // Each side is read outwards from the value, and makes up for what the other lacks.
    wire::Rows above = table.select({better, {request.key}, request.limit});
    const std::int64_t roomBelow = request.limit - std::min(std::ssize(above), request.limit / 2);
    const wire::Rows below = table.select({others, wire::descending(request.key), roomBelow});
    above.resize(static_cast<std::size_t>(std::min(std::ssize(above), request.limit - std::ssize(below))));

    std::ranges::reverse(above);
    above.insert(above.end(), below.begin(), below.end());
    return above;
}

} // namespace

wire::Rows rankedRows(const TableRows& table, const wire::Rankfb& request) {
    wire::Rows rows = neighbours(table, request);
    if (rows.empty()) return rows;

    // Only the best score shown needs counts, as some who share it may be cut off. All below it are in the list.
    const std::int64_t best = rows.front().number(request.key).value();
    std::int64_t rank = 1 + table.count(inWindow(request, {greaterThan({request.key, best})}));
    std::int64_t nextRank = rank + table.count(inWindow(request, {equalTo({request.key, best})}));

    std::int64_t previous = best;
    for (wire::Row& row : rows) {
        const std::int64_t score = row.number(request.key).value();
        if (score != previous) rank = nextRank;
        if (score != best) ++nextRank;
        previous = score;
        row.add("rank", std::to_string(rank));
    }
    return rows;
}

} // namespace pebpeb::server
