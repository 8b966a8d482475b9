#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace pebpeb {

using namespace std::chrono_literals;

using Millis = std::chrono::milliseconds;

/// The engine's virtual time. It counts thirds of a millisecond, so that frames and milliseconds are both exact.
using Time = std::chrono::duration<std::int64_t, std::ratio<1, 3000>>;

inline constexpr int framesPerSecond = 30;
inline constexpr Time frameTime = Time{1s} / framesPerSecond;

using Callback = std::function<void()>;

} // namespace pebpeb
