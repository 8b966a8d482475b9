/*
 * Puts other players and the rows between them straight into a test world's database. Accounts
 * come first, since the link and present rows refer to the ids that addCrowd gives back.
 */
#include "support/society.h"

#include <fmt/core.h>

#include <algorithm>

namespace pebpeb::test {

const std::vector<std::string> hostileNames{
    "鬱鬱鬱鬱鬱鬱鬱鬱鬱鬱",
    "WWWWWWWWWW",
    "😀🎉ぺぶ👩‍👧",
    "<b>&amp;{}",
    "a\nb\r\nc\n\nd",
    "\xE2\x80\xAEשלום abc",
    "﷽⸻⸻⸻⸻⸻⸻⸻⸻⸻",
    "Ann",
};

std::vector<AccountId> addCrowd(World& world, int count) {
    std::vector<AccountId> ids;
    for (int i = 0; i < count; ++i) {
        // With a count of 3 the scores are 300, 200 and 100.
        const std::int64_t score = 100 * (count - i);
        const std::string& name = hostileNames[static_cast<std::size_t>(i) % hostileNames.size()];
        ids.push_back(world.add(account().named(name).proficiency(i).scored(1, {score, score, testEpoch})).id);
    }
    return ids;
}

void addLink(World& world, AccountId sender, AccountId receiver, LinkCase state) {
    // The smaller id goes first whoever asks, and `send` keeps the asker: 7 asking 3 stores 3, 7
    // and 7.
    world.sql(fmt::format("INSERT INTO coops (ida, idb, `case`, send) VALUES ({}, {}, {}, {})",
                          std::min(sender, receiver), std::max(sender, receiver), static_cast<int>(state), sender));
}

void addPresent(World& world, AccountId giver, AccountId receiver, std::int64_t qty, UnixTime given) {
    world.sql(fmt::format("INSERT INTO presents (mid, eid, qty, modified) VALUES ({}, {}, {}, {})", receiver, giver,
                          qty, given));
}

} // namespace pebpeb::test
