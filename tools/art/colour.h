#pragma once

#include <cstdint>
#include <string>

namespace pebpeb::art {

/// An opaque colour, written `Colour{0xrrggbb}`.
struct Colour {
    std::uint32_t rgb = 0;
};

/// The colour that lies `share` (0 to 1) of the way from one to the other.
Colour mix(Colour from, Colour to, double share);
Colour lighter(Colour colour, double share);
/// Shades towards a warm dark, since plain black muddies the yellows.
Colour darker(Colour colour, double share);
/// "#rrggbb"
std::string hex(Colour colour);

namespace palette {
inline constexpr Colour ink{0x4a2410};
inline constexpr Colour white{0xffffff};
inline constexpr Colour cream{0xfffdce};
inline constexpr Colour wood{0xd18f4b};
inline constexpr Colour red{0xf5584e};
inline constexpr Colour orange{0xff7a3d};
inline constexpr Colour yellow{0xffd43b};
inline constexpr Colour green{0x55c45e};
inline constexpr Colour blue{0x4aa8f5};
inline constexpr Colour violet{0xc08af0};
inline constexpr Colour pink{0xff8fb8};
inline constexpr Colour grey{0xaaa59c};
} // namespace palette

} // namespace pebpeb::art
