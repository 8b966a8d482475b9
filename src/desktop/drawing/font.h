#pragma once

#include "desktop/sdl.h"
#include "engine/graphics.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace pebpeb::desktop {

/// The one typeface, with the character forms of a language. A text's measures do not depend on the size at which
/// it is drawn, so lines break alike in every window.
class Font {
public:
    /// From one line to the next, in font sizes.
    static constexpr double linePitch = 1.25;

    /// The pixels between a raster's edge and its text, for letters of this size in pixels.
    static int rasterMargin(double pixelSize);

    /// Throws when the font's file cannot be read.
    explicit Font(std::string_view language);
    ~Font();

    std::vector<std::u32string> lines(const Lettering& lettering);
    double widthOf(std::u32string_view line, double size);
    Size measure(const Lettering& lettering);
    /// White letters on a clear ground.
    Owned<SDL_Surface> rasterise(const Lettering& lettering, double pixelsPerUnit);

private:
    class Face;

    /// In font sizes.
    struct Glyph {
        char32_t shown = 0;
        double advance = 0;
        /// How far the ink reaches to the left of the pen: 0 or less.
        double overhang = 0;
    };

    const Glyph& glyph(char32_t character);
    Size extentOf(const std::vector<std::u32string>& lines, double size);

    std::unique_ptr<Face> face_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace pebpeb::desktop
