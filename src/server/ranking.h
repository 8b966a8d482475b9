#pragma once

#include "server/storage/rows.h"

namespace pebpeb::server {

/// The rows of a board around a value, best first, with the value as near the middle as the board's ends allow. Each
/// has its `rank`: 1 plus the number of higher scores on the board.
wire::Rows rankedRows(const TableRows& table, const wire::Rankfb& request);

} // namespace pebpeb::server
