/*
 * Draws decorations shared by the scenes: sparkles, bubbles, confetti, shadows, dotted lines and
 * sticker lettering. Each function returns a drawing built from its arguments alone, so equal
 * arguments give equal pictures.
 */
#include "ornaments.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace pebpeb::art::scenes {

using namespace palette;

Svg twinkles(std::initializer_list<Spot> spots, Colour colour, double opacity) {
    Svg all;
    for (const Spot& spot : spots) all += fill(twinkle(spot.centre, spot.radius), colour, opacity);
    return all;
}

Svg bubbles(std::initializer_list<Spot> spots, Colour colour) {
    Svg all;
    // A faint fill, a stronger rim and a small gloss halfway out from the centre make each bubble
    // look hollow.
    for (const auto& [centre, radius] : spots)
        all += fill(circle(centre, radius), colour, 0.2) + stroke(circle(centre, radius), colour, 2.5, 0.7) +
               gloss(polar(centre, radius * 0.5, -40), radius * 0.3);
    return all;
}

Svg confetti(Box area, int count) {
    const std::array colours{yellow, white, pink, green, blue};
    // Steps of irrational length never line up, and give the same picture on every machine.
    const Point step{0.7548777, 0.5698403};
    Svg all;
    for (int i = 0; i < count; ++i) {
        // Keeping the fraction of i times the step spreads the scraps over the area. For i = 2
        // that is 0.510 across and 0.140 down, or about (326, 34) in an area of 640 by 240 at the
        // origin. These are centres, so a scrap may overhang the edge.
        const Point place{area.x + area.width * std::fmod(i * step.x, 1),
                          area.y + area.height * std::fmod(i * step.y, 1)};
        const Shape scrap = i % 3 == 0 ? circle({}, 4.5) : rectangle({-7, -3.5, 14, 7}, 2);
        all += at(place, fill(scrap, colours[static_cast<std::size_t>(i) % colours.size()]), 1, i * 47);
    }
    return all;
}

Svg groundShadow(Point centre, double halfWidth, double opacity) {
    // The shadow is solid out to 55% of its radius and fades to nothing at the rim. A half width
    // of 120 makes it 21.6 high either way.
    return fill(ellipse(centre, halfWidth, halfWidth * 0.18), radial({{0.55, ink, 1}, {1, ink, 0}}), opacity);
}

Svg dotted(const Shape& shape, Colour colour, double width) {
    // The dash pattern sits on the group and is inherited by the line inside. A width of 5 gives
    // dashes of 0.1 with gaps of 10.
    return fmt::format("<g stroke-dasharray=\"0.1 {:g}\">{}</g>\n", 2 * width, stroke(shape, colour, width));
}

Svg sticker(std::initializer_list<Letter> letters, double penWidth, const Shape& spare) {
    // Rims, borders and faces are gathered separately over all letters and joined at the end.
    // Added letter by letter, one letter's dark rim would cut into its neighbour's face.
    Svg rims = stroke(spare, ink, penWidth + 24);
    Svg borders = stroke(spare, white, penWidth + 18);
    Svg faces;
    for (const auto& [strokes, colour, centre, degrees] : letters) {
        const auto placed = [&](const Svg& content) { return at(centre, content, 1, degrees); };
        // The second copy, 5 lower, gives the letter its thickness. It lies inside the turned
        // group, so it tilts with the letter.
        const auto withLip = [&](Colour line, double width) {
            return stroke(strokes, line, width) + at({0, 5}, stroke(strokes, line, width));
        };
        // With a pen of 28 the widths are 58 for the rim, 52 for the white and 37 for the inner
        // ink, which leaves 3 of rim and 4.5 of ink around the colour.
        rims += placed(withLip(ink, penWidth + 30));
        borders += placed(withLip(white, penWidth + 24));
        faces += placed(
            withLip(ink, penWidth + 9) + stroke(strokes, darker(colour, 0.15), penWidth) +
            at({0, -penWidth * 0.08}, stroke(strokes, vertical(lighter(colour, 0.35), colour), penWidth * 0.82)) +
            at({-penWidth * 0.1, -penWidth * 0.2},
               stroke(strokes, linear({{0, white, 0.8}, {0.6, white, 0}}), penWidth * 0.18)));
    }
    return rims + borders + faces;
}

} // namespace pebpeb::art::scenes
