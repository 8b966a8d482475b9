/*
 * Paints part of a frame into a surface in memory with SDL's software renderer and then encodes
 * that surface to disk. The result is false when the surface, the renderer or the file cannot be
 * made.
 */
#include "desktop/drawing/snapshot.h"

#include "desktop/drawing/renderer.h"

#include <SDL_image.h>

#include <cmath>

namespace pebpeb::desktop {
namespace {

constexpr int jpegQuality = 90;

} // namespace

bool saveSnapshot(const Engine& engine, AssetMetrics& metrics, const std::filesystem::path& file, Node top,
                  double pixelsPerUnit) {
    const Rect area = top ? overlap(top.boundsOnScreen(), screen) : screen;
    const auto pixels = [pixelsPerUnit](double length) {
        return static_cast<int>(std::lround(length * pixelsPerUnit));
    };
    const Owned<SDL_Surface> sheet{
        SDL_CreateRGBSurfaceWithFormat(0, pixels(area.width), pixels(area.height), 32, SDL_PIXELFORMAT_RGB888)};
    // An area that comes to under half a pixel either way rounds to 0 and leaves nothing to save.
    if (!sheet || sheet->w == 0 || sheet->h == 0) return false;
    const Owned<SDL_Renderer> target{SDL_CreateSoftwareRenderer(sheet.get())};
    if (!target) return false;

    // Brings the area's corner to the sheet's origin: at 2 pixels per unit, a left edge of 100
    // moves by -200.
    const Point corner{-area.left * pixelsPerUnit, -area.top * pixelsPerUnit};
    Renderer{target.get(), metrics}.draw(engine, Transform::placing(corner, 0, pixelsPerUnit, pixelsPerUnit), top);
    // SDL batches its drawing, so the sheet is sure to hold the picture only after this.
    SDL_RenderFlush(target.get());

    const bool jpeg = file.extension() == ".jpg" || file.extension() == ".jpeg";
    return (jpeg ? IMG_SaveJPG(sheet.get(), file.c_str(), jpegQuality) : IMG_SavePNG(sheet.get(), file.c_str())) == 0;
}

} // namespace pebpeb::desktop
