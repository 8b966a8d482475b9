/*
 * Measures each character once at a fixed design size and scales the result, so that wrapping,
 * measuring and drawing share the same advances. lines() breaks a text, extentOf() sizes the rows,
 * and rasterise() puts each glyph where those measures say. One Face serves both measuring and
 * drawing and has a single current size, so the drawing size must be set after the measuring is
 * done.
 */
#include "desktop/drawing/font.h"

#include "desktop/drawing/line_breaks.h"
#include "desktop/unicode.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pebpeb::desktop {
namespace {

/// Glyphs are measured at the font's own design size, where their measures are whole numbers.
constexpr int designSize = 1000;
/// From a line's top to its baseline, in font sizes. This centres an ideograph in the line.
constexpr double baseline = 0.88 + (Font::linePitch - 1) / 2;
constexpr char32_t standInForUnknown = U'□';
/// In pixels. What lies beyond is far outside any window.
constexpr double largestRaster = 4096;

/// The face's place in the collection's file.
long faceIndex(std::string_view language) {
    if (language == "zh-Hans") return 2;
    if (language == "zh-Hant") return 3;
    return 0;
}

int nearest(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

/// The open font file.
class Font::Face {
public:
    // No destructor runs after a constructor throws, so the failing path has to undo TTF_Init()
    // itself.
    explicit Face(long index) {
        TTF_Init();
        font_ = TTF_OpenFontIndex(PEBPEB_FONT, size_, index);
        if (!font_) {
            TTF_Quit();
            throw std::runtime_error("cannot read the font " PEBPEB_FONT);
        }
        TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    // The pointer is the same for every size: a call with another size also changes the font that
    // an earlier caller still holds.
    TTF_Font* at(int size) {
        if (size != size_) TTF_SetFontSize(font_, size_ = size);
        return font_;
    }

private:
    int size_ = designSize;
    TTF_Font* font_ = nullptr;
};

// Letters of 32 pixels get 4 + 1 = 5. The renderer must ask with the same size as rasterise(), or
// the text would shift.
int Font::rasterMargin(double pixelSize) {
    return nearest(pixelSize / 8) + 1;
}

Font::Font(std::string_view language) : face_(std::make_unique<Face>(faceIndex(language))) {}

// Defined here because unique_ptr can delete a Face only where the class is complete.
Font::~Font() = default;

std::vector<std::u32string> Font::lines(const Lettering& lettering) {
    return breakLines(showableCharacters(lettering.text), lettering.box.width,
                      [&](char32_t character) { return glyph(character).advance * lettering.size; });
}

double Font::widthOf(std::u32string_view line, double size) {
    double width = 0;
    for (const char32_t character : line) width += glyph(character).advance;
    return width * size;
}

// A box side of 0 or less stands for the text's own extent.
Size Font::measure(const Lettering& lettering) {
    const Size needed = extentOf(lines(lettering), lettering.size);
    return {lettering.box.width > 0 ? lettering.box.width : needed.width,
            lettering.box.height > 0 ? lettering.box.height : needed.height};
}

Owned<SDL_Surface> Font::rasterise(const Lettering& lettering, double pixelsPerUnit) {
    const std::vector<std::u32string> rows = lines(lettering);
    const double em = std::clamp(lettering.size * pixelsPerUnit, 1.0, largestRaster / 4);
    // Also measures every character of the rows, which glyphs_.at() below relies on: without a box
    // width, breaking the lines measures none.
    const Size extent = extentOf(rows, em);
    const int margin = rasterMargin(lettering.size * pixelsPerUnit);
    const auto withMargins = [margin](double length) { return nearest(std::min(length + 2 * margin, largestRaster)); };
    Owned<SDL_Surface> sheet{SDL_CreateRGBSurfaceWithFormat(0, withMargins(extent.width), withMargins(extent.height),
                                                            32, SDL_PIXELFORMAT_ARGB8888)};
    if (!sheet) return {};
    // Clear white and not clear black, which would darken the soft edges of the glyphs.
    SDL_FillRect(sheet.get(), nullptr, 0x00FFFFFF);

    // Each glyph is put where the measures have it, which whole lines set at a rounded size would miss.
    TTF_Font* font = face_->at(nearest(em));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // A glyph's image begins the font's ascent above the baseline. At an em of 32 the first
        // baseline lies 5 + 32 = 37 pixels down.
        const int top = margin + nearest((static_cast<double>(row) * linePitch + baseline) * em) - TTF_FontAscent(font);
        double pen = margin;
        for (const char32_t character : rows[row]) {
            if (pen > sheet->w || top > sheet->h) break;
            // Looked up without glyph(), which could set the font back to the design size in the
            // middle of drawing.
            const Glyph& shape = glyphs_.at(character);
            const Owned<SDL_Surface> ink{TTF_RenderGlyph32_Blended(font, shape.shown, {255, 255, 255, 255})};
            SDL_Rect place{nearest(pen + shape.overhang * em), top, 0, 0};
            if (ink) SDL_BlitSurface(ink.get(), nullptr, sheet.get(), &place);
            pen += shape.advance * em;
        }
    }
    return sheet;
}

// The reference stays valid while the table grows, since an unordered_map does not move its
// elements.
const Font::Glyph& Font::glyph(char32_t character) {
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew) {
        TTF_Font* font = face_->at(designSize);
        const char32_t shown = TTF_GlyphIsProvided32(font, character) ? character : standInForUnknown;
        int left = 0;
        int advance = 0;
        TTF_GlyphMetrics32(font, shown, &left, nullptr, nullptr, nullptr, &advance);
        // An advance of 600 is kept as 0.6, which makes 19.2 pixels at an em of 32. Ink that
        // starts right of the pen counts as no overhang.
        entry->second = {shown, advance / double{designSize}, std::min(left, 0) / double{designSize}};
    }
    return entry->second;
}

Size Font::extentOf(const std::vector<std::u32string>& lines, double size) {
    double width = 0;
    for (const std::u32string& line : lines) width = std::max(width, widthOf(line, size));
    return {width, static_cast<double>(lines.size()) * linePitch * size};
}

} // namespace pebpeb::desktop
