#pragma once

#include "catalogue/spawn_code.h"
#include "framework/records.h"

#include <vector>

namespace pebpeb {

struct StartItems {
    /// What drops into the container as the round begins.
    std::vector<SpawnCode> things;
    /// The slots that they come from, counted from 0.
    std::vector<std::size_t> slots;
    /// Whether the balance and the slots have changed.
    bool paid = false;
};

/// Takes the items of the three slots. One with a price leaves its slot when it is paid for, and stays there unused
/// when the diamonds do not suffice.
StartItems takeStartItems(Customs& customs, std::int64_t& diamond);

} // namespace pebpeb
