#pragma once

#include "server/storage/statements.h"
#include "wire/request.h"

// What can be said against a request without looking into the database. Each check throws wire::BadRequest or
// Forbidden.
namespace pebpeb::server {

inline constexpr std::int64_t mostRows = 1000;

/// The game's lists all begin at their first row. So a sort never holds more than 2,000 rows.
inline constexpr std::int64_t mostOffset = 1000;

/// The game's longest value is a receipt's signature of about 200 bytes, and its longest answer the names of a hundred
/// players, about 25 KB. These bounds leave a wide margin, and a full page of any table whose values are that short
/// fits in an answer. They keep what each load can take, however many rows are stored.
inline constexpr std::size_t longestValue = 16 * 1024;
inline constexpr std::size_t longestAnswer = 1024 * 1024;

/// Gives the rows that the load asks for.
Selection checked(const wire::Load& load);

void check(const wire::Save& save);
void check(const wire::Rankfb& rankfb);

} // namespace pebpeb::server
