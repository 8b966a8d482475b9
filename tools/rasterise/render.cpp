/*
 * Renders SVG text through librsvg onto a cairo image and writes that as a PNG. `renderPng` parses
 * the text, sizes the image from the root, draws, and refuses a blank result before it touches the
 * file. Each failure it detects becomes an exception, and the `Owned` pointers release the library
 * objects on every way out.
 */
#include "render.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace pebpeb::rasterise {
namespace {

// The release function is part of the type, so the pointer stores no deleter. The constant
// converts to the function pointer when it is called.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

[[noreturn]] void fail(GError* error) {
    // The exception copies the message before this owner frees the error. `g_strchomp` trims
    // trailing whitespace in place.
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(g_strchomp(error->message));
}

bool isBlank(cairo_surface_t* surface) {
    // Cairo requires a flush before the pixels are read directly, since drawing may still be
    // pending.
    cairo_surface_flush(surface);
    const unsigned char* bytes = cairo_image_surface_get_data(surface);
    const int size = cairo_image_surface_get_stride(surface) * cairo_image_surface_get_height(surface);
    // A new image surface starts out zeroed, so a nonzero byte means that something visible was
    // drawn.
    return std::all_of(bytes, bytes + size, [](unsigned char byte) { return byte == 0; });
}

} // namespace

void renderPng(const std::string& svg, int scale, const std::string& file) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) fail(error);

    RsvgRectangle viewport{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height))
        throw std::runtime_error("the root needs a width and a height in pixels");

    // Rounding comes before scaling, so a picture at scale 2 is exactly twice as large: a width of
    // 40.6 gives 41 and 82, not 81.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, std::lround(viewport.width) * scale, std::lround(viewport.height) * scale));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // The context does the enlarging, so the viewport stays in the drawing's own units.
    cairo_scale(context.get(), scale, scale);
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) fail(error);

    if (isBlank(surface.get())) throw std::runtime_error("the picture is empty");
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file);
}

} // namespace pebpeb::rasterise
