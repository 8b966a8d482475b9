#pragma once

#include "server/storage/rows.h"

namespace pebpeb::server {

/// Carries out a checked save at the time `now`, and gives its answer. A client resends a save whose answer was lost,
/// so no save may count twice. Throws Forbidden.
std::string_view carryOut(TableRows& table, const wire::Save& save, std::int64_t now);

} // namespace pebpeb::server
