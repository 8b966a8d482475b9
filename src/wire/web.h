#pragma once

#include <string_view>

// The addresses that the game and its web pages agree on.
namespace pebpeb::wire {

/// The account's id, the store case's mark and the version follow.
inline constexpr std::string_view communityPath = "/main/community/";
inline constexpr std::string_view bannerPath = "/php/ad-brel-android.php";

inline constexpr std::string_view rewardPath = "/app/php/reward/";
// Beneath `rewardPath`.
inline constexpr std::string_view rewardNotification = "rewards.php";
inline constexpr std::string_view rewardCheck = "rewards_check.php";
inline constexpr std::string_view rewardPage = "rewards_page.php";

// The links by which a page calls back into the game.
inline constexpr std::string_view closeUrl = "quilla:close";
inline constexpr std::string_view homeUrl = "quilla:homeRe";
inline constexpr std::string_view rewardUrl = "quilla:brelreward";
/// Anywhere in an address, followed by the id of the player who is to be asked for friendship.
inline constexpr std::string_view friendMarker = "coopIdSend";

} // namespace pebpeb::wire
