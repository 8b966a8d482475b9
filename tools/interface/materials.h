#pragma once

#include "art/lettering.h"

// What the interface is made of: sweets to press, paper to read, wood to hold them and dark wells for numbers.
namespace pebpeb::art {

namespace palette {
inline constexpr Colour gold{0xffc226};
inline constexpr Colour silver{0xcdd6e4};
inline constexpr Colour bronze{0xe09a62};
inline constexpr Colour teal{0x35c4bb};
inline constexpr Colour rose{0xff5c85};
inline constexpr Colour plum{0xa468e0};
inline constexpr Colour ice{0x7fdcff};
inline constexpr Colour sand{0xf0d9a0};
inline constexpr Colour cocoa{0x5e2f17};
} // namespace palette

/// The box of that size around a centre.
Box around(Point centre, double width, double height);

/// The content scaled about the origin; a negative factor mirrors it.
Svg stretched(double across, double down, const Svg& content);

/// A glossy button that fills the box, its outline and lip included.
Svg slab(Box box, double cornerRadius, Colour colour);
/// The middle of a slab's face, which its lip lifts above the middle of the box.
Point faceCentre(Box box);
/// A matt card for dark text that fills the box.
Svg plate(Box box, double cornerRadius, Colour colour = palette::cream);
/// A dark hollow for light text.
Svg well(Box box, double cornerRadius, Colour colour = palette::cocoa);
/// A shallow hollow in a surface of the given colour.
Svg dent(const Shape& shape, Colour surface);
/// A grained board that fills the box.
Svg board(Box box, double cornerRadius);
/// A wooden frame around a sheet of cream paper.
Svg window(Box box);
/// A band with forked ends that fills the box. Its lettering belongs at `faceCentre`.
Svg ribbon(Box box, Colour colour);
Svg rivet(Point centre);
/// A row of stitches along the shape.
Svg stitches(const Shape& shape, Colour colour, double width);

/// White lettering with an ink outline, as on buttons.
Svg caption(std::string_view text, Point centre, double size);
/// Small, spaced lettering without an outline, which names a field.
Svg legend(std::string_view text, Point centre, double size, Colour colour);
/// Big lettering in a colour, with a white rim inside its outline.
Svg headline(std::string_view text, Point centre, double size, Colour colour, Typeface typeface = Typeface::Latin);

/// A white twinkle with a coloured halo.
Svg glint(Point centre, double radius, Colour halo = palette::yellow);

} // namespace pebpeb::art
