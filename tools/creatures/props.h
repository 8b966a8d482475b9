#pragma once

#include "art/svg.h"

namespace pebpeb::art {

/// The colours that many creatures share, beside the game's palette.
namespace palette {
inline constexpr Colour milk{0xfffaf0};
inline constexpr Colour gold{0xffc531};
inline constexpr Colour steel{0xb4c2d0};
inline constexpr Colour ice{0xaeeef2};
inline constexpr Colour foliage{0x6cc644};
inline constexpr Colour pine{0x2f8f4e};
inline constexpr Colour nori{0x1f3a32};
inline constexpr Colour bark{0x96602f};
inline constexpr Colour ivory{0xffe6a8};
inline constexpr Colour crimson{0xdc3238};
inline constexpr Colour navy{0x323f86};
inline constexpr Colour coal{0x3a3644};
} // namespace palette

/// A body or a large piece of one: markings kept inside it, light and shade laid over both, and the full ink line.
Svg solid(const Shape& shape, const Paint& paint, const Svg& markings = {});
/// A small piece, such as an ear or a fin, with a finer line.
Svg piece(const Shape& shape, Colour colour);
/// A thick line with an ink edge: an arm, a stalk, a handle.
Svg limb(const Shape& path, Colour colour, double width);
Svg inked(const Shape& path, double width = 2);
Svg dots(const std::vector<Point>& centres, double radius, Colour colour, double opacity = 1);
/// A level stripe across any body, to be used as a marking.
Svg band(double top, double bottom, Colour colour);
/// The shape as a marking that has an ink edge of its own.
Svg patch(const Shape& shape, Colour colour);

Svg mirrored(const Svg& content);
/// The content and its mirror image in the upright axis.
Svg both(const Svg& content);
/// Copies turned evenly about the origin, the first by `degrees`.
Svg around(int count, const Svg& content, double degrees = 0);
Svg turned(Point pivot, double degrees, const Svg& content);

/// An oval with a scalloped edge: a cloud, a fleece, a mane. A smaller `roundness` flattens the scallops.
Shape scalloped(Point centre, double radiusX, double radiusY, int scallops, double roundness = 1);
Shape heart(Point centre, double radius);

// These stand on `foot` and point `degrees` clockwise from straight up.
Svg leaf(Point foot, double length, double degrees, Colour colour = palette::foliage);
Svg horn(Point foot, double length, double degrees, Colour colour = palette::ivory);
Svg flame(Point foot, double height, double degrees = 0);
Svg steam(Point foot, double height, double degrees = 0);

Svg sparkle(Point centre, double radius, Colour colour = palette::white);
Svg bubble(Point centre, double radius);
Svg blossom(Point centre, double radius, Colour colour);
Svg lightning(Point centre, double height, double degrees = 0);
Svg snout(Point centre, double radius, Colour colour);

} // namespace pebpeb::art
