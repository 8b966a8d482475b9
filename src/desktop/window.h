#pragma once

#include "desktop/drawing/renderer.h"

namespace pebpeb::desktop {

/// The resizable window, with the virtual screen letterboxed in it.
class Window {
public:
    /// Throws when there is no display.
    explicit Window(AssetMetrics& metrics);

    void show(const Engine& engine);
    void hide();
    bool minimised() const;

    /// From the virtual screen to the window's own coordinates, which on a dense display are not pixels.
    Transform fromScreen() const;
    /// Lets text and the input method in, with the latter's candidates beside `caret`; without one, keeps them out.
    void acceptText(const std::optional<Rect>& caret);

    Renderer& renderer() { return renderer_; }

private:
    /// SDL's connection to the display.
    struct Display {
        Display();
        Display(const Display&) = delete;
        Display& operator=(const Display&) = delete;
        ~Display();
    };

    Size sizeInPixels() const;

    Display display_;
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> target_;
    Renderer renderer_;
    std::optional<Rect> caret_;
};

} // namespace pebpeb::desktop
