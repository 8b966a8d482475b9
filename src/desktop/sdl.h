#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace pebpeb::desktop {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

/// Owns one of SDL's objects, without bringing SDL's headers along.
template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

} // namespace pebpeb::desktop
