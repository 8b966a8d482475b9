#pragma once

#include <cstdint>

namespace pebpeb {

/// A seeded source of chance (SplitMix64). Unlike the standard distributions it draws alike on every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
    }

    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

} // namespace pebpeb
