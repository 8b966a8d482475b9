/*
 * Blends colours channel by channel; the lighter and darker shades are blends towards fixed ends.
 */
#include "art/colour.h"

#include <fmt/core.h>

#include <cmath>

namespace pebpeb::art {

Colour mix(Colour from, Colour to, double share) {
    Colour mixed;
    for (const int shift : {16, 8, 0}) {
        const double a = from.rgb >> shift & 0xff;
        const double b = to.rgb >> shift & 0xff;
        // Black to white at 0.5 gives 127.5, rounded to 0x80. A share outside 0 to 1 could push a
        // channel into its neighbour's bits.
        mixed.rgb |= static_cast<std::uint32_t>(std::lround(std::lerp(a, b, share))) << shift;
    }
    return mixed;
}

Colour lighter(Colour colour, double share) {
    return mix(colour, palette::white, share);
}

Colour darker(Colour colour, double share) {
    return mix(colour, Colour{0x400c10}, share);
}

std::string hex(Colour colour) {
    return fmt::format("#{:06x}", colour.rgb);
}

} // namespace pebpeb::art
