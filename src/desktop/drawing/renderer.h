#pragma once

#include "desktop/drawing/asset_metrics.h"
#include "desktop/drawing/texture_cache.h"
#include "engine/node.h"

namespace pebpeb {
class Engine;
}

namespace pebpeb::desktop {

/// Draws frames with one of SDL's renderers, be it a window's or a surface's.
class Renderer : private Painter {
public:
    Renderer(SDL_Renderer* target, AssetMetrics& metrics);

    /// Draws `top`, or everything, on black. `toPixels` places the virtual screen. Beyond its frame all stays black.
    void draw(const Engine& engine, const Transform& toPixels, Node top = {});

    void preload(const std::string& path) { pictureTexture(path); }
    /// For when the graphics device has lost them.
    void forgetTextures();
    std::int64_t textureBytes() const { return pictures_.bytes() + letterings_.bytes(); }
    int largestTextureSize() const;

private:
    void paintPicture(const Picture& picture, const Brush& brush) override;
    void paintRect(Size size, const Brush& brush) override;
    void paintLettering(const Lettering& lettering, Size size, const Brush& brush) override;
    void paintPolygon(std::span<const Point> corners, const Brush& brush) override;
    void pushClip(const Rect& onScreen) override;
    void popClip() override;

    const Texture& pictureTexture(const std::string& path);
    const Texture& pixelTexture(const Picture& picture);
    const Texture& letteringTexture(const Lettering& lettering, double pixelsPerUnit);
    /// Draws the texture over `area`, which `map` takes to pixels.
    void stamp(const Texture& texture, const Rect& area, const Transform& map, const Brush& brush);
    bool shows(const Rect& inPixels) const;
    void applyClip();

    SDL_Renderer* target_;
    AssetMetrics& metrics_;
    TextureCache pictures_;
    TextureCache letterings_;
    Transform toPixels_;
    /// In whole pixels, each inside the one before.
    std::vector<Rect> clips_;
};

} // namespace pebpeb::desktop
