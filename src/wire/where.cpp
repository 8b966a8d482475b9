/*
 * Composes SQL conditions as plain text. Small filters name a column and its values, and the
 * operators join them while keeping the meaning of the empty filter, which matches everything. The
 * functions for presents, friend links and boards write out whole conditions, with the board's
 * column names derived from its level and period.
 */
#include "wire/where.h"

#include "wire/utf8.h"

#include <fmt/format.h>

namespace pebpeb::wire {
namespace {

/// No row has the id 0. An empty filter would let every row through.
constexpr std::string_view noRow = "`id`=0";

/// AND binds tighter than OR, so an operand that may hold an OR needs parentheses.
std::string operandOfAnd(const WhereText& operand) {
    // Joining `a=1 OR a=2` with `b=3` gives `(a=1 OR a=2) AND b=3`; without the parentheses, `a=1`
    // alone would be enough to match.
    return operand.text.find(" OR ") == std::string::npos ? operand.text : "(" + operand.text + ")";
}

} // namespace

WhereText where(std::string_view column, std::int64_t value) {
    return where(column, std::to_string(value));
}

WhereText where(std::string_view column, std::string_view value) {
    if (isHanAlphaNum(value)) return {fmt::format("`{}`={}", column, value)};

    std::string quoted;
    // A quote is doubled so that it does not end the literal: `it's` becomes `'it''s'`.
    for (const char c : value) quoted.append(c == '\'' ? 2 : 1, c);
    return {fmt::format("`{}` LIKE '{}'", column, quoted)};
}

WhereText whereAny(std::string_view column, const std::vector<std::int64_t>& values) {
    if (values.empty()) return {};
    return {fmt::format("`{}`={}", column, fmt::join(values, fmt::format(" OR `{}`=", column)))};
}

WhereText freeFields(std::string text) {
    return {std::move(text)};
}

WhereText operator&&(const WhereText& left, const WhereText& right) {
    // An empty side matches every row and so adds nothing to an AND, whereas in an OR it makes the
    // whole filter match everything.
    if (left.text.empty()) return right;
    if (right.text.empty()) return left;
    return {operandOfAnd(left) + " AND " + operandOfAnd(right)};
}

WhereText operator||(const WhereText& left, const WhereText& right) {
    if (left.text.empty() || right.text.empty()) return {};
    return {left.text + " OR " + right.text};
}

WhereText whereOpenPresents(std::int64_t account) {
    return {fmt::format("((mid={}) AND (qty>0))", account)};
}

WhereText whereWaitingRequests(std::int64_t account) {
    // The account may stand on either side of the link; the test on `send` leaves out the requests
    // it sent itself.
    return {fmt::format("((`ida`={0} OR `idb`={0}) AND `case`=0 AND `send`!={0})", account)};
}

WhereText whereFriendLinks(std::int64_t account) {
    return {fmt::format("((`ida`={0} OR `idb`={0}) AND `case`=1)", account)};
}

std::string Board::scoreColumn() const {
    // Level 2 gives `lv2scoreday` with `since` and `lv2score` without.
    return fmt::format("lv{}{}", level, since ? "scoreday" : "score");
}

std::string Board::timeColumn() const {
    return since ? fmt::format("lv{}modifiedday", level) : "modified";
}

WhereText whereOnBoard(const Board& board) {
    if (!board.since) return {board.scoreColumn() + ">0"};
    return {fmt::format("{}>0 AND {}>{}", board.scoreColumn(), board.timeColumn(), *board.since)};
}

WhereText whereOnBoard(const Board& board, const std::vector<std::int64_t>& accounts) {
    // Unlike `whereAny`, an empty list must match no row here, or a player without friends would
    // see the whole board.
    if (accounts.empty()) return {std::string(noRow)};
    return {fmt::format("((id={}) AND ({}))", fmt::join(accounts, " OR id="), whereOnBoard(board).text)};
}

} // namespace pebpeb::wire
