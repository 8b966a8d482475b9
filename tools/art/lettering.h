#pragma once

#include "art/svg.h"

#include <string_view>

namespace pebpeb::art {

enum class Typeface { Latin, Japanese, SimplifiedChinese, TraditionalChinese };

struct Lettering {
    double size = 30;
    Paint paint = palette::white;
    /// How far the outline reaches beyond the letters; 0 for none.
    double outline = 3;
    Colour outlineColour = palette::ink;
    /// How far the outline is drawn out downwards, as a lip.
    double lip = 0;
    /// How much the strokes are thickened, as a share of the size.
    double weight = 0.035;
    double spacing = 0;
    Typeface typeface = Typeface::Latin;
};

/// One line of text whose capitals are centred on `centre`.
Svg letter(std::string_view text, Point centre, const Lettering& style = {});

} // namespace pebpeb::art
