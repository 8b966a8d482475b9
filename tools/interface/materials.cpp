/*
 * Turns boxes, shapes and text into the layered SVG pieces from which the interface is composed. A
 * piece is a concatenation in painting order, so what is added later covers what came before.
 * Raised pieces share one scheme: a darker body fills the outline, a shorter face leaves a lip
 * uncovered at the bottom, and an ink line closes the edge. Slabs and ribbons take that lip from
 * `lipOf`, and so does `faceCentre`, which keeps lettering in the middle of their faces. Plates
 * and boards have fixed lips instead.
 */
#include "materials.h"

#include <fmt/core.h>

#include <algorithm>

namespace pebpeb::art {
namespace {

using namespace palette;

constexpr double lineWidth = 3;

// The lip is 8.5% of the height, kept between 4 and 10: a box 40 high gets 4, one 80 high 6.8 and
// one 120 high 10.
double lipOf(Box box) {
    return std::clamp(box.height * 0.085, 4.0, 10.0);
}

Box lessLip(Box box, double lip) {
    return {box.x, box.y, box.width, box.height - lip};
}

/// Long, slow waves whose rhythm shifts from one to the next.
Svg grain(Box box) {
    Svg lines;
    // Rows are 17 apart. Their starts shift left by 0, 83, 166, then 59 as the product wraps at
    // 190, so neighbouring waves don't line up. Waves are 185 long and repeat every 250. They
    // overrun the box on both sides, so the caller has to clip them.
    for (int row = 0; row * 17 + 12 < box.height; ++row) {
        const double y = box.y + row * 17 + 12;
        for (double x = box.x - row * 83 % 190; x < box.x + box.width; x += 250)
            lines += at({x, y}, stroke(Shape{"M0 0Q45 -4 90 0T185 0"}, darker(wood, 0.4), 2, 0.16));
    }
    return lines;
}

} // namespace

Box around(Point centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Svg stretched(double across, double down, const Svg& content) {
    return transformed(fmt::format("scale({:g} {:g})", across, down), content);
}

Svg slab(Box box, double cornerRadius, Colour colour) {
    // The line straddles the outline, so half its width plus 1 is kept free: an inset of 2.5
    // leaves a margin of 1 inside the box.
    const Box body = box.inset(lineWidth / 2 + 1);
    // The lip comes from the whole box, not from the inset body, so that the face's middle agrees
    // with `faceCentre`. At a height of 80 both lie 36.6 below the top.
    const Box face = lessLip(body, lipOf(box));
    const Shape outline = rectangle(body, cornerRadius);
    // The face is shorter than the body, so a radius that suits the body may be too large for it.
    // The sheen and the gloss are placed by this reduced radius too.
    const double radius = std::min({cornerRadius, face.height / 2, face.width / 2});
    const Box sheen = face.inset(4.5);
    return fill(outline, darker(colour, 0.36)) +
           clipped(outline, fill(rectangle(face, radius),
                                 linear({{0, lighter(colour, 0.3)}, {0.55, colour}, {1, darker(colour, 0.06)}}))) +
           fill(rectangle(sheen, radius - 4.5), linear({{0, white, 0.55}, {0.42, white, 0.06}, {0.5, white, 0}})) +
           gloss({face.x + radius * 0.5 + 3, face.y + radius * 0.45 + 3}, std::min(radius * 0.22, 11.0), 0.85) +
           stroke(outline, ink, lineWidth);
}

Point faceCentre(Box box) {
    return lessLip(box, lipOf(box)).centre();
}

Svg plate(Box box, double cornerRadius, Colour colour) {
    const Box body = box.inset(lineWidth / 2 + 1);
    const Shape outline = rectangle(body, cornerRadius);
    return fill(outline, mix(colour, wood, 0.45)) +
           fill(rectangle(lessLip(body, 6), cornerRadius), vertical(lighter(colour, 0.65), colour)) +
           stroke(outline, ink, lineWidth);
}

Svg well(Box box, double cornerRadius, Colour colour) {
    const Shape hollow = rectangle(box, cornerRadius);
    // The white line lies 2 lower and is painted first, so it shows as a lit edge beneath the
    // hollow. The box is not inset here, and this line reaches 3.5 below it, so callers must leave
    // room.
    return stroke(rectangle(box.moved(0, 2), cornerRadius), white, lineWidth, 0.45) +
           outlined(hollow, linear({{0, darker(colour, 0.6)}, {0.3, colour}, {1, lighter(colour, 0.05)}}));
}

Svg dent(const Shape& shape, Colour surface) {
    // The floor is the same shape moved down by 4 and clipped to the original. That leaves a
    // darker band under the upper edge as a shadow, while the white copy, 2 lower, peeps out at
    // the bottom as light.
    return at({0, 2}, fill(shape, white, 0.5)) + fill(shape, mix(surface, wood, 0.6)) +
           clipped(shape, at({0, 4}, fill(shape, mix(surface, wood, 0.22))));
}

Svg board(Box box, double cornerRadius) {
    const Box body = box.inset(lineWidth / 2 + 1);
    const Shape outline = rectangle(body, cornerRadius);
    const Shape face = rectangle(lessLip(body, 7), cornerRadius);
    // Clipping trims the overrunning grain. It also removes the bottom of the white line, which
    // lies 10 below the face's edge, so the highlight stays at the top and sides.
    return fill(outline, darker(wood, 0.33)) + fill(face, vertical(lighter(wood, 0.26), wood)) +
           clipped(face, grain(body) + stroke(rectangle(body.moved(0, 3), cornerRadius), white, 3, 0.35)) +
           stroke(outline, ink, lineWidth);
}

Svg window(Box box) {
    // The lip is taken off before the inset, so the paper sits 17 from the top and 22 from the
    // bottom. A window of 500 by 360 holds a sheet of 466 by 321.
    const Box sheet = lessLip(box, 5).inset(17);
    return board(box, 36) + outlined(rectangle(sheet, 22), vertical(lighter(cream, 0.7), cream)) +
           stitches(rectangle(sheet.inset(8), 15), sand, 2);
}

Svg ribbon(Box box, Colour colour) {
    const double drop = lipOf(box);
    const double tail = box.height * 0.42;
    const Box body = box.inset(2.5);
    const Box band{body.x + tail, body.y, body.width - 2 * tail, body.height - drop};
    const double top = body.y + drop * 1.6;
    const double bottom = body.y + body.height;
    // One forked end, seen from its outer edge `x`; `inwards` is 1 for the left and -1 for the
    // right. It is 1.6 tails wide, of which 0.6 lies behind the band, and the notch cuts in by
    // half a tail. Both ends must be painted before the band to be covered by it.
    const auto end = [&](double x, double inwards) {
        return outlined(polygon({{x, top},
                                 {x + inwards * tail * 1.6, top},
                                 {x + inwards * tail * 1.6, bottom},
                                 {x, bottom},
                                 {x + inwards * tail * 0.5, (top + bottom) / 2}},
                                3),
                        darker(colour, 0.25));
    };
    return end(body.x, 1) + end(body.x + body.width, -1) +
           outlined(rectangle(band, 7), vertical(lighter(colour, 0.22), darker(colour, 0.05))) +
           stitches(rectangle(band.inset(5.5), 3), lighter(colour, 0.55), 1.5);
}

Svg rivet(Point centre) {
    return outlined(circle(centre, 5), shaded(gold), 2);
}

Svg stitches(const Shape& shape, Colour colour, double width) {
    // The dashes, 7 drawn and 8 left open, are set on a group because the stroke inside inherits
    // them.
    return "<g stroke-dasharray=\"7 8\">\n" + stroke(shape, colour, width) + "</g>\n";
}

Svg caption(std::string_view text, Point centre, double size) {
    // The outline grows with the size but never falls below 2.4, which holds up to a size of about
    // 28: at 20 it would otherwise be 1.7.
    return letter(text, centre, {.size = size, .outline = std::max(2.4, size * 0.085), .lip = size * 0.045});
}

Svg legend(std::string_view text, Point centre, double size, Colour colour) {
    return letter(text, centre, {.size = size, .paint = colour, .outline = 0, .weight = 0.05, .spacing = size * 0.12});
}

Svg headline(std::string_view text, Point centre, double size, Colour colour, Typeface typeface) {
    Lettering style{.size = size,
                    .paint = linear({{0.25, lighter(colour, 0.55)}, {0.55, colour}, {0.85, darker(colour, 0.12)}}),
                    .outline = size * 0.115,
                    .outlineColour = white,
                    .lip = size * 0.05,
                    .weight = 0.06,
                    .spacing = size * 0.035,
                    .typeface = typeface};
    // The same text is set twice. The white pass has the wider outline, 6.9 at size 60 against 3.9
    // for the ink, so it has to come first: painted second, it would cover the ink.
    const Svg rim = letter(text, centre, style);
    style.outline = size * 0.065;
    style.outlineColour = ink;
    return rim + letter(text, centre, style);
}

Svg glint(Point centre, double radius, Colour halo) {
    const Shape shape = twinkle(centre, radius);
    // The fill covers the inner half of the stroke, so the halo shows outside the twinkle.
    return stroke(shape, halo, radius * 0.28) + fill(shape, radial({{0.25, white}, {0.8, lighter(halo, 0.3)}}));
}

} // namespace pebpeb::art
