/*
 * Gives each sound file one name in code, with effects and music in separate namespaces. The views
 * point at string literals, so they stay valid for the whole run and can be passed straight to
 * `SEPlayer::play`.
 */
#pragma once

#include <array>
#include <string_view>

/// The sound effects, by their files' names.
namespace pebpeb::se {

inline constexpr std::string_view button = "sound/button.wav";
inline constexpr std::string_view buy = "sound/buy.wav";
inline constexpr std::string_view create = "sound/create.wav";
inline constexpr std::string_view crick = "sound/crick.wav";
inline constexpr std::string_view end = "sound/end.wav";
inline constexpr std::string_view esa = "sound/esa.wav";
inline constexpr std::string_view esaget = "sound/esaget.wav";
inline constexpr std::string_view fever = "sound/fever.wav";
inline constexpr std::string_view fevermax = "sound/fevermax.wav";
inline constexpr std::string_view get = "sound/get.wav";
inline constexpr std::string_view lvup = "sound/lvup.wav";
inline constexpr std::string_view mix = "sound/mix.wav";
inline constexpr std::string_view plvup = "sound/plvup.wav";
inline constexpr std::string_view start = "sound/start.wav";
inline constexpr std::string_view stone = "sound/stone.wav";
inline constexpr std::string_view tap = "sound/tap.wav";
// The name differs from the file's because `union` is a C++ keyword.
inline constexpr std::string_view unite = "sound/union.wav";

} // namespace pebpeb::se

namespace pebpeb::music {

// Not the same file as `se::fever`; the namespace tells the two apart, so keep it in the call.
inline constexpr std::string_view fever = "sound/bgm_fever.wav";
inline constexpr std::string_view home = "sound/bgm_home.wav";
inline constexpr std::string_view other = "sound/bgm_other.wav";
inline constexpr std::string_view result = "sound/bgm_result.wav";
inline constexpr std::string_view stage = "sound/bgm_stage.wav";
inline constexpr std::string_view title = "sound/bgm_title.wav";

// The array takes its length from this list. A new track has to be added by hand, or code that
// goes through `all` will miss it.
inline constexpr std::array all{fever, home, other, result, stage, title};

} // namespace pebpeb::music
