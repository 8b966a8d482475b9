/*
 * Limits how many bytes the clients at one address may add, as an allowance that refills evenly
 * over time. spend maps the peer to an account, works out what that account has left from its last
 * entry and the time since, and then stores the new remainder or throws. The entries in spent_ are
 * shared between callers, so spend holds mutex_ from the lookup to the store.
 */
#include "server/write_budget.h"

#include "server/errors.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace pebpeb::server {
namespace {

constexpr double secondsPerHour = 3600;

/// Beyond this, addresses whose budget has come back in full are forgotten.
constexpr std::size_t mostKept = 10'000;

/// The address as it is counted: an IPv4 address whole, an IPv6 one by its first 64 bits.
std::string accountOf(std::string_view peer) {
    std::array<unsigned char, 16> bytes{};
    if (peer.find(':') == std::string_view::npos || inet_pton(AF_INET6, std::string(peer).c_str(), bytes.data()) != 1) {
        return std::string(peer);
    }
    const bool mappedIpv4 = std::all_of(bytes.begin(), bytes.begin() + 10, [](unsigned char b) { return b == 0; }) &&
                            bytes[10] == 0xFF && bytes[11] == 0xFF;
    if (mappedIpv4) return fmt::format("{}.{}.{}.{}", bytes[12], bytes[13], bytes[14], bytes[15]);
    return fmt::format("{:02x}{:02x}:{:02x}{:02x}:{:02x}{:02x}:{:02x}{:02x}::/64", bytes[0], bytes[1], bytes[2],
                       bytes[3], bytes[4], bytes[5], bytes[6], bytes[7]);
}

bool isLoopback(std::string_view peer) {
    std::array<unsigned char, 16> bytes{};
    if (peer.find(':') == std::string_view::npos || inet_pton(AF_INET6, std::string(peer).c_str(), bytes.data()) != 1) {
        return accountOf(peer).starts_with("127.");
    }
    const bool one =
        std::all_of(bytes.begin(), bytes.end() - 1, [](unsigned char b) { return b == 0; }) && bytes.back() == 1;
    return one || accountOf(peer).starts_with("127.");
}

} // namespace

bool Budgets::counts(std::string_view peer) const {
    if (peer.empty()) return false;
    return !(budget_.sparesLoopback && isLoopback(peer));
}

// With 3600 bytes an hour, an entry of 100 bytes has 160 after 60 seconds. A clock that has gone
// back counts as no time passed, and the result never exceeds the full budget.
double Budgets::refilled(const Left& left, std::int64_t now) const {
    const double full = static_cast<double>(budget_.bytesPerHour);
    const double elapsed = static_cast<double>(std::max<std::int64_t>(now - left.at, 0));
    return std::min(full, left.bytes + full * elapsed / secondsPerHour);
}

void Budgets::spend(std::string_view peer, std::int64_t bytes, std::int64_t now) {
    if (bytes <= 0 || !counts(peer)) return;
    const std::lock_guard lock(mutex_);
    if (spent_.size() >= mostKept) {
        std::erase_if(spent_, [&](const auto& entry) { return refilled(entry.second, now) >= budget_.bytesPerHour; });
    }
    const std::string account = accountOf(peer);
    const auto found = spent_.find(account);
    const double left =
        found == spent_.end() ? static_cast<double>(budget_.bytesPerHour) : refilled(found->second, now);
    // Throws before the entry is written, so a refused save costs nothing. An amount above the
    // full budget is refused even from an address without an entry.
    if (static_cast<double>(bytes) > left) {
        throw OverBudget(
            fmt::format("the saves from this address may add only {} bytes an hour to the database: save again later",
                        budget_.bytesPerHour));
    }
    spent_[account] = {left - static_cast<double>(bytes), now};
}

} // namespace pebpeb::server
