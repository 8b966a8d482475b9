#pragma once

#include "server/storage/statements.h"
#include "wire/request.h"

// What can be said against a request without looking into the database. Each check throws wire::BadRequest or
// Forbidden.
namespace pebpeb::server {

inline constexpr std::int64_t mostRows = 1000;

/// Gives the rows that the load asks for.
Selection checked(const wire::Load& load);

void check(const wire::Save& save);
void check(const wire::Rankfb& rankfb);

} // namespace pebpeb::server
