/*
 * Uploads a picture to SDL, on request with a chain of copies that each halve the one before, and
 * picks the copy that suits a scale. Outside the software renderer the colours are multiplied by
 * their alpha before any halving, so that a mean weighs each pixel by how opaque it is. The
 * textures' blend mode must match that choice, and both follow from `premultiplied_`.
 */
#include "desktop/drawing/texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace pebpeb::desktop {
namespace {

constexpr auto pixelFormat = SDL_PIXELFORMAT_RGBA32;
constexpr std::size_t mostLevels = 4;

// Treats the rows as one run, since rows of four-byte pixels need no padding between them.
std::span<SDL_Color> pixelsOf(SDL_Surface& surface) {
    return {static_cast<SDL_Color*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h};
}

void premultiply(SDL_Surface& surface) {
    for (SDL_Color& pixel : pixelsOf(surface)) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101,
        // where a plain division gives 100.
        const auto dim = [&](int part) { return static_cast<Uint8>((part * pixel.a + 127) / 255); };
        pixel = {dim(pixel.r), dim(pixel.g), dim(pixel.b), pixel.a};
    }
}

/// Smooth scaling to one half takes the mean of every four pixels.
Owned<SDL_Surface> halved(SDL_Surface& surface) {
    // Rounded up, so a side of 5 becomes 3 and a side of 1 stays 1 instead of vanishing.
    Owned<SDL_Surface> half{
        SDL_CreateRGBSurfaceWithFormat(0, (surface.w + 1) / 2, (surface.h + 1) / 2, 32, pixelFormat)};
    if (half) SDL_SoftStretchLinear(&surface, nullptr, half.get(), nullptr);
    return half;
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace

Texture::Texture(SDL_Renderer* renderer, SDL_Surface& picture, Copies copies)
    : width_(picture.w), height_(picture.h), premultiplied_(!isSoftware(renderer)) {
    Owned<SDL_Surface> pixels{SDL_ConvertSurfaceFormat(&picture, pixelFormat, 0)};
    if (pixels && premultiplied_) premultiply(*pixels);
    for (std::size_t left = copies == Copies::Halvings ? mostLevels : 1; pixels;) {
        addLevel(renderer, *pixels);
        pixels = --left > 0 ? halved(*pixels) : nullptr;
    }
}

SDL_Texture* Texture::at(double scale) const {
    // Smooth filtering skips no pixel down to one half, and a copy that is too small would blur.
    const double halvings = std::floor(-std::log2(scale) + 0.1);
    return levels_[static_cast<std::size_t>(std::clamp(halvings, 0.0, static_cast<double>(levels_.size() - 1)))].get();
}

void Texture::addLevel(SDL_Renderer* renderer, SDL_Surface& pixels) {
    Owned<SDL_Texture> level{SDL_CreateTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h)};
    if (!level) return;
    SDL_UpdateTexture(level.get(), nullptr, pixels.pixels, pixels.pitch);
    SDL_SetTextureScaleMode(level.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(level.get(), premultiplied_ ? premultipliedBlend() : SDL_BLENDMODE_BLEND);
    bytes_ += std::int64_t{pixels.pitch} * pixels.h;
    levels_.push_back(std::move(level));
}

} // namespace pebpeb::desktop
