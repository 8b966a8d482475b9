/*
 * Turns the engine's paint calls into SDL drawing. draw() sets the map to pixels and the first
 * clip, then engine.paint() calls back into the paint and clip methods, and the paint methods join
 * that map with the brush's own. Pictures and letterings get a texture from a cache and end in
 * stamp(), while rectangles and polygons are filled directly. They share the stack of clips, whose
 * last entry decides what is worth drawing, so it must not be empty during painting.
 */
#include "desktop/drawing/renderer.h"

#include "engine/engine.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace pebpeb::desktop {
namespace {

/// A round and the hub fit in together. Under software GL these count towards the program's own memory.
constexpr std::int64_t pictureBudget = 40 << 20;
constexpr std::int64_t letteringBudget = 6 << 20;
constexpr double negligible = 1e-6;
/// The screen with the margins that the game covers with its frame.
constexpr Rect framedScreen{-480, -240, 1280, 960};

double widthScale(const Transform& map) {
    return std::hypot(map.a, map.b);
}

double heightScale(const Transform& map) {
    return std::hypot(map.c, map.d);
}

// A turned, mirrored or sheared rectangle fails this, and paintRect() then draws it as a polygon.
bool isUpright(const Transform& map) {
    return map.a > 0 && map.d > 0 && std::abs(map.b) + std::abs(map.c) < negligible;
}

// The dot product of the mapped axes is 0 while they stay perpendicular. Plain turns and uneven
// scales keep them so; a turn inside an uneven scale may not.
bool isSheared(const Transform& map) {
    return std::abs(map.a * map.c + map.b * map.d) > negligible;
}

/// A text that grows or shrinks is drawn from a few sizes, four to a doubling, in place of a new one every frame.
double rasterStep(double scale) {
    // Rounds up, so that between 1/4 and 4 a raster is shrunk and not blown up. A scale of 1.1
    // gives 2 to the power 0.25, about 1.19. The small deduction keeps a 1 with rounding noise at
    // 1.
    return std::exp2(std::clamp(std::ceil(std::log2(scale) * 4 - negligible) / 4, -2.0, 2.0));
}

/// With its edges on the nearest pixel borders, so that neighbours neither overlap nor leave a gap.
Rect snapped(const Rect& rect) {
    // The nudge makes an edge in the very middle of a pixel fall the same way for both neighbours.
    const auto snap = [](double edge) { return std::round(edge + negligible); };
    // The width comes from the snapped edges: a rectangle from 0.4 to 10.8 covers 0 to 11, where
    // rounding its width of 10.4 would leave it at 10.
    return {snap(rect.left), snap(rect.top), snap(rect.right()) - snap(rect.left),
            snap(rect.bottom()) - snap(rect.top)};
}

std::array<Point, 4> cornersOf(const Rect& r) {
    return {{{r.left, r.top}, {r.right(), r.top}, {r.right(), r.bottom()}, {r.left, r.bottom()}}};
}

SDL_FPoint toSdl(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

SDL_FRect toSdl(const Rect& r) {
    return {static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.width),
            static_cast<float>(r.height)};
}

SDL_Color colorOf(const Brush& brush, bool premultiplied = false) {
    // An opaque red of 200 at opacity 0.5 gets an alpha of 128, and stays 200 or, premultiplied,
    // becomes 100.
    const double alpha = brush.opacity * brush.color.alpha / 255;
    const double dim = premultiplied ? alpha : 1;
    const auto byte = [](double value) { return static_cast<Uint8>(std::lround(value)); };
    return {byte(brush.color.red * dim), byte(brush.color.green * dim), byte(brush.color.blue * dim),
            byte(255 * alpha)};
}

/// Triangles from the first corner. A texture is laid over the first four.
void drawFan(SDL_Renderer* target, std::span<const Point> corners, const Transform& map, SDL_Color color,
             SDL_Texture* texture = nullptr) {
    const std::array<Point, 4> inTexture = cornersOf({0, 0, 1, 1});
    std::vector<SDL_Vertex> vertices;
    // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4. They fill the outline correctly if
    // all of it can be seen from the first corner, as in any convex shape.
    for (std::size_t last = 2; last < corners.size(); ++last) {
        for (const std::size_t i : {std::size_t{0}, last - 1, last}) {
            vertices.push_back({toSdl(map.apply(corners[i])), color, toSdl(inTexture[i % 4])});
        }
    }
    SDL_RenderGeometry(target, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

} // namespace

Renderer::Renderer(SDL_Renderer* target, AssetMetrics& metrics)
    : target_(target), metrics_(metrics), pictures_(pictureBudget), letterings_(letteringBudget) {}

void Renderer::draw(const Engine& engine, const Transform& toPixels, Node top) {
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);

    toPixels_ = toPixels;
    SDL_Rect canvas{};
    SDL_RenderGetViewport(target_, &canvas);
    // The lowest clip lasts for the whole frame. Pushed clips can only narrow it, which keeps the
    // surround black.
    clips_ = {overlap(snapped(toPixels.apply(framedScreen)), {0, 0, 1.0 * canvas.w, 1.0 * canvas.h})};
    applyClip();
    engine.paint(*this, top);
    // SDL would otherwise keep the last clip for later drawing on this target.
    SDL_RenderSetClipRect(target_, nullptr);

    pictures_.endFrame();
    letterings_.endFrame();
}

void Renderer::forgetTextures() {
    pictures_.clear();
    letterings_.clear();
}

int Renderer::largestTextureSize() const {
    SDL_RendererInfo info{};
    // Should the query fail, the zeros in info remain and the answer is 0.
    SDL_GetRendererInfo(target_, &info);
    return info.max_texture_width;
}

void Renderer::paintPicture(const Picture& picture, const Brush& brush) {
    const Transform map = toPixels_ * brush.toScreen;
    const Rect area = Rect::around({}, picture.size);
    // Returning here, before the texture is asked for, spares loading a picture that is out of
    // view.
    if (!shows(map.apply(area))) return;
    stamp(picture.pixels.empty() ? pictureTexture(picture.path) : pixelTexture(picture), area, map, brush);
}

void Renderer::paintRect(Size size, const Brush& brush) {
    const Transform map = toPixels_ * brush.toScreen;
    const Rect area = Rect::around({}, size);
    if (!isUpright(map)) return paintPolygon(cornersOf(area), brush);

    // A fill alpha of 1 only asks for touches.
    const SDL_Color color = colorOf(brush);
    const Rect filled = overlap(snapped(map.apply(area)), clips_.back());
    if (color.a <= 1 || !shows(filled)) return;
    const SDL_FRect place = toSdl(filled);
    SDL_SetRenderDrawColor(target_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(target_, &place);
}

void Renderer::paintLettering(const Lettering& lettering, Size size, const Brush& brush) {
    const Transform map = toPixels_ * brush.toScreen;
    if (lettering.text.empty() || !shows(map.apply(Rect::around({}, size)))) return;

    // Only the brush's scale goes in steps. The window's goes in exactly, so that text at scale 1
    // has one raster pixel to each pixel of the window. Reading it from toPixels_.a needs a map
    // without rotation.
    const double pixelsPerUnit =
        toPixels_.a * rasterStep(std::max(widthScale(brush.toScreen), heightScale(brush.toScreen)));
    const Texture& texture = letteringTexture(lettering, pixelsPerUnit);
    const double margin = Font::rasterMargin(lettering.size * pixelsPerUnit);
    // The margin lies outside the text, hence the negative origin: the text's own corner falls on
    // 0, 0.
    const Rect area{-margin, -margin, 1.0 * texture.width(), 1.0 * texture.height()};

    const Point corner{-size.width / 2, -size.height / 2};
    // Read from right to left: raster pixels shrink to units and start at the text's top left
    // corner, half its size from the node's origin, and then the map takes them to pixels.
    Transform rasterMap = map * Transform::placing(corner, 0, 1 / pixelsPerUnit, 1 / pixelsPerUnit);
    if (std::abs(rasterMap.a - 1) + std::abs(rasterMap.d - 1) < negligible) {
        // Pixel upon pixel is what keeps text sharp.
        rasterMap = {.tx = std::round(rasterMap.tx), .ty = std::round(rasterMap.ty)};
    }
    stamp(texture, area, rasterMap, brush);
}

void Renderer::paintPolygon(std::span<const Point> corners, const Brush& brush) {
    // Tests the clip and not the polygon's own bounds; SDL cuts off whatever lies outside.
    if (corners.size() >= 3 && shows(clips_.back())) {
        drawFan(target_, corners, toPixels_ * brush.toScreen, colorOf(brush));
    }
}

void Renderer::pushClip(const Rect& onScreen) {
    // Cutting to the clip before it keeps the stack nested, so the last entry alone tells what
    // shows.
    clips_.push_back(overlap(clips_.back(), snapped(toPixels_.apply(onScreen))));
    applyClip();
}

void Renderer::popClip() {
    // Needs a matching pushClip(), since applyClip() reads the last entry and the one from draw()
    // has to remain.
    clips_.pop_back();
    applyClip();
}

const Texture& Renderer::pictureTexture(const std::string& path) {
    return pictures_.get(path, [&] {
        const Owned<SDL_Surface> picture{IMG_Load(metrics_.assets().sharpestFile(path).c_str())};
        if (picture) return Texture{target_, *picture, Texture::Copies::Halvings};
        // stamp() draws nothing for the empty texture that is returned next.
        metrics_.assets().reportMissing(path);
        return Texture{};
    });
}

const Texture& Renderer::pixelTexture(const Picture& picture) {
    // The path is the whole key, in the same cache as the pictures from files, so different pixels
    // need a path of their own.
    return pictures_.get(picture.path, [&] {
        const int width = static_cast<int>(picture.size.width);
        // SDL only reads the pixels.
        const Owned<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<char*>(picture.pixels.data()), width, static_cast<int>(picture.size.height), 32, 4 * width,
            SDL_PIXELFORMAT_RGBA32)};
        return surface ? Texture{target_, *surface, Texture::Copies::Halvings} : Texture{};
    });
}

const Texture& Renderer::letteringTexture(const Lettering& lettering, double pixelsPerUnit) {
    // Names what shapes the raster. Colour is left out, since stamp() tints the white letters. The
    // text comes last because the numbers hold no spaces, so its own spaces cannot blur where it
    // begins.
    const std::string name =
        fmt::format("{} {} {} {}", pixelsPerUnit, lettering.size, lettering.box.width, lettering.text);
    return letterings_.get(name, [&] {
        const Owned<SDL_Surface> raster = metrics_.font().rasterise(lettering, pixelsPerUnit);
        return raster ? Texture{target_, *raster, Texture::Copies::None} : Texture{};
    });
}

void Renderer::stamp(const Texture& texture, const Rect& area, const Transform& map, const Brush& brush) {
    if (!texture || !map.invertible()) return;
    const Size size{area.width * widthScale(map), area.height * heightScale(map)};
    // The larger ratio counts, so a picture squeezed in one direction keeps its detail in the
    // other.
    SDL_Texture* level = texture.at(std::max(size.width / texture.width(), size.height / texture.height()));
    const SDL_Color color = colorOf(brush, texture.premultiplied());
    // Triangles can draw anything, but the software renderer smooths only copies.
    if (isSheared(map)) return drawFan(target_, cornersOf(area), map, color, level);

    const SDL_FRect place = toSdl(Rect::around(map.apply(area.centre()), size));
    // A negative determinant means a mirror image. Mirrored left to right, a is -1 and d is 1: the
    // angle comes out as 180 degrees, and together with the vertical flip that gives the same
    // picture.
    const bool mirrored = map.a * map.d < map.b * map.c;
    // The tint is stored in the texture, which other brushes may share, so it is set before each
    // copy.
    SDL_SetTextureColorMod(level, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(level, color.a);
    SDL_RenderCopyExF(target_, level, nullptr, &place, toDegrees(std::atan2(map.b, map.a)), nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

bool Renderer::shows(const Rect& inPixels) const {
    const Rect part = overlap(inPixels, clips_.back());
    return part.width > 0 && part.height > 0;
}

void Renderer::applyClip() {
    const Rect& clip = clips_.back();
    if (!shows(clip)) return; // nothing will be drawn, and SDL would take an empty clip for none
    // Clips already lie on whole pixels, so the casts cut nothing off.
    const SDL_Rect rect{static_cast<int>(clip.left), static_cast<int>(clip.top), static_cast<int>(clip.width),
                        static_cast<int>(clip.height)};
    SDL_RenderSetClipRect(target_, &rect);
}

} // namespace pebpeb::desktop
