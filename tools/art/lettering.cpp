/*
 * Draws one line of text as a stack of SVG text elements: outline copies first, then the letters
 * themselves over them. Every copy comes from the same lambda, so the layers differ only in paint,
 * stroke width and downward shift.
 */
#include "art/lettering.h"

#include <fmt/core.h>

namespace pebpeb::art {
namespace {

std::string_view family(Typeface typeface) {
    switch (typeface) {
    case Typeface::Japanese: return "MotoyaLMaru";
    case Typeface::SimplifiedChinese: return "Noto Sans CJK SC";
    case Typeface::TraditionalChinese: return "Noto Sans CJK TC";
    case Typeface::Latin: break;
    }
    return "Quicksand";
}

} // namespace

Svg letter(std::string_view text, Point centre, const Lettering& style) {
    // SVG places text by its baseline, so it goes below the centre: 10.5 for Latin at size 30.
    const double baseline = centre.y + style.size * (style.typeface == Typeface::Latin ? 0.35 : 0.37);
    const double thickening = style.size * style.weight;
    const auto layer = [&](const std::string& paint, double strokeWidth, double drop) {
        return fmt::format("<text x=\"{0:g}\" y=\"{1:g}\" font-family=\"{2}\" font-weight=\"{3}\" font-size=\"{4:g}\" "
                           "letter-spacing=\"{5:g}\" text-anchor=\"middle\" fill=\"{6}\" stroke=\"{6}\" "
                           "stroke-width=\"{7:g}\" stroke-linejoin=\"round\">{8}</text>\n",
                           centre.x, baseline + drop, family(style.typeface),
                           style.typeface == Typeface::Japanese ? "normal" : "bold", style.size, style.spacing, paint,
                           strokeWidth, text);
    };

    Svg layers = style.paint.definition;
    // A stroke straddles the edge, so half of it shows outside; hence twice the outline. The
    // lowest copy goes first, and the half-way one fills the gap between lip and letters.
    if (style.outline > 0)
        for (const double drop : {style.lip, style.lip / 2, 0.0})
            layers += layer(hex(style.outlineColour), thickening + 2 * style.outline, drop);
    return layers + layer(style.paint.value, thickening, 0);
}

} // namespace pebpeb::art
