#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pebpeb::wire {

/// The row filter of a load. The empty text lets every row through.
struct WhereText {
    std::string text;

    bool operator==(const WhereText&) const = default;
};

/// The rows whose column equals the value. An empty text counts among the digits.
WhereText where(std::string_view column, std::int64_t value);
WhereText where(std::string_view column, std::string_view value);

/// The rows whose column equals one of the values; the empty filter when there are none.
WhereText whereAny(std::string_view column, const std::vector<std::int64_t>& values);

/// A filter written by hand: columns, `=`, `!=`, `>`, LIKE, AND, OR and parentheses. Never for a player's text.
WhereText freeFields(std::string text);

WhereText operator&&(const WhereText& left, const WhereText& right);
WhereText operator||(const WhereText& left, const WhereText& right);

/// `presents`: the hearts that wait for the account.
WhereText whereOpenPresents(std::int64_t account);

/// `coops`: the requests that others sent to the account and that it has not answered.
WhereText whereWaitingRequests(std::int64_t account);

/// `coops`: the account's friendships.
WhereText whereFriendLinks(std::int64_t account);

/// One ranking of `masters`.
struct Board {
    int level = 1;                     ///< The game level, 1 to 3.
    std::optional<std::int64_t> since; ///< The day's scores set after this time; without it, the best of all time.

    std::string scoreColumn() const;
    std::string timeColumn() const;
};

/// `masters`: the accounts that stand on the board.
WhereText whereOnBoard(const Board& board);

/// `masters`: those of the given accounts that stand on the board.
WhereText whereOnBoard(const Board& board, const std::vector<std::int64_t>& accounts);

} // namespace pebpeb::wire
