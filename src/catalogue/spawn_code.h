#pragma once

#include "catalogue/chara_data.h"

namespace pebpeb {

/// Names anything that a round puts into the container: a creature by its number (`fireworksNo` among them), the
/// rainbow stone by 0, and a food by its number negated.
using SpawnCode = int;

inline constexpr SpawnCode stoneCode = 0;
inline constexpr SpawnCode leafCode = -1;
inline constexpr SpawnCode meatCode = -2;
inline constexpr SpawnCode candyCode = -3;
inline constexpr SpawnCode metalCode = -4;
inline constexpr SpawnCode medicineCode = -5;

inline std::string foodPicture(SpawnCode food) {
    return "image/food/" + std::to_string(-food) + ".png";
}

} // namespace pebpeb
