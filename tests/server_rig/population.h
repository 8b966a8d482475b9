#pragma once

#include "server/service.h"

#include <vector>

namespace pebpeb::server {

/// The time at which a population is looked at.
inline constexpr std::int64_t censusTime = 1'800'001'800;

/// Fills a new database with 1,000 or more accounts and all that they own. What one account owns does not depend on
/// their number. In the last day a tenth of them scored at level 1, only 200 at level 2, and all at level 3.
void populate(Service& service, int accounts);

struct GameRequest {
    std::string name;

    /// Each turn of a save changes something, since a save that changes nothing need not wait for the disk.
    std::function<wire::BackendRequest(std::int64_t turn)> make;
};

/// Every kind of load and save that the game sends, as a member of the population sends it.
std::vector<GameRequest> gameRequests(int accounts);

} // namespace pebpeb::server
