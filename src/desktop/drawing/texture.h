#pragma once

#include "desktop/sdl.h"

#include <cstdint>
#include <vector>

namespace pebpeb::desktop {

/// A picture in the renderer's hands, with smaller copies that keep it smooth when it is drawn small.
class Texture {
public:
    enum class Copies { None, Halvings };

    /// An empty texture.
    Texture() = default;
    Texture(SDL_Renderer* renderer, SDL_Surface& picture, Copies copies);

    explicit operator bool() const { return !levels_.empty(); }
    /// The copy to draw from, when one of the picture's pixels covers `scale` of the window's.
    SDL_Texture* at(double scale) const;

    int width() const { return width_; }
    int height() const { return height_; }
    std::int64_t bytes() const { return bytes_; }
    /// False only in SDL's software renderer, which cannot blend such colours.
    bool premultiplied() const { return premultiplied_; }

private:
    void addLevel(SDL_Renderer* renderer, SDL_Surface& pixels);

    std::vector<Owned<SDL_Texture>> levels_;
    int width_ = 0;
    int height_ = 0;
    std::int64_t bytes_ = 0;
    bool premultiplied_ = false;
};

} // namespace pebpeb::desktop
