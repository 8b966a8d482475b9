#pragma once

#include "services/social_records.h"
#include "support/world.h"

// Other players, and the rows between them, as they stand in the database before a test.
namespace pebpeb::test {

/// Names that the server accepts and that would upset a careless layout.
extern const std::vector<std::string> hostileNames;

/// Adds accounts with those names in turn. Each scores less at level 1 than the one before, the last 100.
std::vector<AccountId> addCrowd(World& world, int count);

void addLink(World& world, AccountId sender, AccountId receiver, LinkCase state);
void addPresent(World& world, AccountId giver, AccountId receiver, std::int64_t qty, UnixTime given = testEpoch);

} // namespace pebpeb::test
