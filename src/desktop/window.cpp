/*
 * Opens a window and a renderer through SDL and draws the engine's stage in it, letterboxed anew
 * for each frame, so that resizing needs no handling of its own. The members depend on each other
 * in the order of their declaration: display, window, render target, renderer. They are destroyed
 * in reverse, so SDL shuts down last. Window coordinates and pixels can differ, and fromScreen
 * accounts for both.
 */
#include "desktop/window.h"

#include "desktop/drawing/letterbox.h"
#include "desktop/environment.h"

#include <SDL_image.h>

#include <stdexcept>

namespace pebpeb::desktop {
namespace {

constexpr double preferredScale = 2;
/// Left free for the title bar and the frame.
constexpr int decorationHeight = 48;

// Call it straight after the SDL call that failed, since a later one may replace the message.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Left to itself, SDL would settle for a display that nobody can see.
void chooseVideoDrivers() {
    // A driver that the user has chosen is left to SDL.
    if (!environmentVariable("SDL_VIDEODRIVER").empty()) return;
    const bool x11 = !environmentVariable("DISPLAY").empty();
    const bool wayland = !environmentVariable("WAYLAND_DISPLAY").empty();
    if (!x11 && !wayland) throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // SDL tries the listed drivers in order, so with both present Wayland is the fallback.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
}

double firstScale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return preferredScale;
    // Never above the preferred scale. Of a usable height of 1000, 952 is left for the picture.
    return std::min(preferredScale, letterbox({1.0 * usable.w, 1.0 * usable.h - decorationHeight}).a);
}

Owned<SDL_Window> openWindow(const AssetFolder& assets) {
    const auto length = [](double units, double scale) { return static_cast<int>(units * scale); };
    const double scale = firstScale();
    // Hidden for now, since SDL may have to make it anew for the renderer.
    Owned<SDL_Window> window{SDL_CreateWindow("pebpeb", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              length(screen.width, scale), length(screen.height, scale),
                                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN)};
    if (!window) fail("cannot open a window");
    // Half the virtual screen's size.
    SDL_SetWindowMinimumSize(window.get(), length(screen.width, 0.5), length(screen.height, 0.5));
    // A missing icon is no failure. SDL keeps its own copy, so the surface may be freed here.
    if (const Owned<SDL_Surface> icon{IMG_Load(assets.file("image/icon.png").c_str())}) {
        SDL_SetWindowIcon(window.get(), icon.get());
    }
    return window;
}

Owned<SDL_Renderer> openRenderer(SDL_Window* window) {
    // SDL tries the accelerated renderers first.
    Owned<SDL_Renderer> renderer{SDL_CreateRenderer(window, -1, 0)};
    if (!renderer) fail("cannot draw in the window");
    return renderer;
}

} // namespace

Window::Display::Display() {
    // The driver and the hints must be settled before the video subsystem starts.
    chooseVideoDrivers();
    // SDL holds the screen saver off by default.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also counts as input.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Long compositions then arrive whole instead of being cut to the size of SDL's ordinary
    // editing event.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
}

Window::Display::~Display() {
    SDL_Quit();
}

Window::Window(AssetMetrics& metrics)
    : window_(openWindow(metrics.assets())), target_(openRenderer(window_.get())), renderer_(target_.get(), metrics) {
    // An input method that listened all the time would take the game's keys.
    SDL_StopTextInput();
    SDL_ShowWindow(window_.get());
}

void Window::show(const Engine& engine) {
    renderer_.draw(engine, letterbox(sizeInPixels()));
    SDL_RenderPresent(target_.get());
}

void Window::hide() {
    SDL_HideWindow(window_.get());
}

bool Window::minimised() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

Transform Window::fromScreen() const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    const Size pixels = sizeInPixels();
    // A window 800 wide with 1600 pixels gives 0.5. The lower bound avoids a division by zero when
    // the output has no width.
    const double perPixel = width / std::max(pixels.width, 1.0);
    return Transform::placing({}, 0, perPixel, perPixel) * letterbox(pixels);
}

void Window::acceptText(const std::optional<Rect>& caret) {
    const std::optional<Rect> inWindow = caret ? std::optional{fromScreen().apply(*caret)} : std::nullopt;
    // Compared in window coordinates, so a resized window updates the place even if the caret
    // stays put on the virtual screen.
    if (inWindow == caret_) return;
    // Must precede the assignment: input starts only when there was no caret before, and a moved
    // caret just updates the rectangle.
    if (!caret_) SDL_StartTextInput();
    caret_ = inWindow;
    if (!caret_) return SDL_StopTextInput();

    const SDL_Rect place{static_cast<int>(caret_->left), static_cast<int>(caret_->top), static_cast<int>(caret_->width),
                         static_cast<int>(caret_->height)};
    SDL_SetTextInputRect(&place);
}

Size Window::sizeInPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(target_.get(), &width, &height);
    return {1.0 * width, 1.0 * height};
}

} // namespace pebpeb::desktop
