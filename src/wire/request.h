#pragma once

#include "wire/table.h"
#include "wire/where.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pebpeb::wire {

/// Where requests are posted, one path for each store case. All of them reach the same database.
inline constexpr std::string_view iosEndpoint = "/php/prod/dbiopebpeb3i.php";
inline constexpr std::string_view googleEndpoint = "/php/prod/dbiopebpeb3a.php";
inline constexpr std::string_view amazonEndpoint = "/php/prod/dbiopebpeb3z.php";

/// The values of the headers Content-Type and Accept-Language of every request.
inline constexpr std::string_view requestContentType = "application/x-www-form-urlencoded";
inline constexpr std::string_view requestLanguage = "en-US";

struct Order {
    std::string column = "id";
    bool descending = false;

    bool operator==(const Order&) const = default;
};

inline Order descending(std::string column) {
    return {std::move(column), true};
}

enum class LoadType { first, all, count };

/// Reads the first matching row, the matching rows, or their number.
struct Load {
    Table table;
    LoadType type = LoadType::first;
    WhereText where;
    std::int64_t limit = 1;
    std::int64_t offset = 0;
    Order order;

    bool operator==(const Load&) const = default;
};

/// A column's new content, as it is to be stored: whatever escaping the column needs is done by `payloadOf`.
struct Value {
    Value(std::string name, std::string content) : column(std::move(name)), text(std::move(content)) {}
    Value(std::string name, std::int64_t number) : Value(std::move(name), std::to_string(number)) {}

    std::string column;
    std::string text;

    bool operator==(const Value&) const = default;
};

using Values = std::vector<Value>;

/// Changes the row with the id, or makes it when there is none.
struct Save {
    Table table;
    std::optional<std::int64_t> id; ///< Without one, the back end gives the new row its id.
    Values values;
    bool autoTime = true; ///< Lets the back end set `modified` and `created`.

    bool operator==(const Save&) const = default;
};

/// Reads the rows of a ranking around a value, each with its `rank`.
struct Rankfb {
    Table table = Table::masters;
    std::string key;       ///< The column ranked.
    std::int64_t val = 0;  ///< The player's own value in that column.
    std::string timefield; ///< The column that dates a row.
    std::int64_t time = 0; ///< Only rows dated after this time count.
    std::int64_t limit = 1;
    Order order;

    bool operator==(const Rankfb&) const = default;
};

/// The request for `limit` rows of the board around a score.
Rankfb rankAround(const Board& board, std::int64_t score, std::int64_t limit);

/// Counts all rows of a table.
struct Count {
    Table table;

    bool operator==(const Count&) const = default;
};

/// Reads the server's clock.
struct GetTime {
    bool operator==(const GetTime&) const = default;
};

using BackendRequest = std::variant<Load, Save, Rankfb, Count, GetTime>;

/// The request's fields, before they are escaped as a whole.
std::string payloadOf(const BackendRequest& request);

/// The body of the POST: the payload passed through `escape`.
std::string bodyOf(const BackendRequest& request);

} // namespace pebpeb::wire
