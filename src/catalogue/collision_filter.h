#pragma once

#include <cstdint>

namespace pebpeb {

/// Two fixtures collide when the category of each is in the mask of the other.
struct CollisionFilter {
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 65535;
    std::int16_t groupIndex = 0;

    bool operator==(const CollisionFilter&) const = default;
};

} // namespace pebpeb
