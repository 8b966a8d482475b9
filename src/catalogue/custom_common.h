#pragma once

#include "catalogue/entry_number.h"
#include "catalogue/spawn_code.h"
#include "catalogue/translated.h"

#include <optional>
#include <vector>

namespace pebpeb {

/// What equipment and start items call the thing that they act on; empty for a thing that none acts on.
Translated targetWord(SpawnCode target);

/// A list's value for a level, counted from 1. Levels come from stored records, so any may be asked for.
template <typename Value>
std::optional<Value> atLevel(const std::vector<Value>& values, EntryNumber level) {
    const Value* value = level.rowOf(values);
    return value ? std::optional{*value} : std::nullopt;
}

} // namespace pebpeb
