#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pebpeb::server {

/// A whole day of the game's own play grows the database by less than 100 KB.
inline constexpr std::int64_t defaultWriteBudget = 16 * 1024 * 1024;

/// How fast the clients at one address may grow the database: by `bytesPerHour` at once, and then as fast as that
/// comes back. What an address may grow is counted by the pages that its saves add to the file.
struct WriteBudget {
    std::int64_t bytesPerHour = defaultWriteBudget;
    bool sparesLoopback = true; ///< The game's own server, and its tests, write as much as they like.
};

/// The budget of every address, kept while it is spent. IPv6 addresses are counted by their network (the first 64
/// bits), which one host may fill with addresses of its own.
class Budgets {
public:
    explicit Budgets(WriteBudget budget) : budget_(budget) {}

    /// Whether the address spends from a budget at all. The empty address is a caller in the same process.
    bool counts(std::string_view peer) const;

    /// Takes the bytes from the address's budget at the time `now` in seconds, or throws OverBudget and takes nothing
    /// when they are more than it has left.
    void spend(std::string_view peer, std::int64_t bytes, std::int64_t now);

private:
    struct Left {
        double bytes = 0;
        std::int64_t at = 0;
    };

    double refilled(const Left& left, std::int64_t now) const;

    const WriteBudget budget_;
    std::mutex mutex_;
    std::unordered_map<std::string, Left> spent_; ///< Addresses whose budget is full again need no entry.
};

} // namespace pebpeb::server
