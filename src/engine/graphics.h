#pragma once

#include "engine/geometry.h"

#include <optional>
#include <span>
#include <string>

namespace pebpeb {

/// A picture file that the stage has met, or a picture that exists only in memory.
struct Picture {
    std::string path;
    Size size;
    /// Red, green, blue and alpha, row by row, for a picture without a file. Its `path` is then a name for this
    /// content.
    std::string pixels;
};

/// Lines of text in the platform's font, aligned left. Line feeds start new lines.
struct Lettering {
    std::string text;
    double size = 12;
    /// A width above 0 wraps the lines to it; a height above 0 is the block's height, whatever the lines need.
    Size box;

    friend bool operator==(const Lettering&, const Lettering&) = default;
};

/// What the stage must know of pictures and fonts in order to lay things out.
class Metrics {
public:
    virtual ~Metrics() = default;

    /// The size of a picture's file. For one that cannot be read the platform reports the path and gives nothing.
    virtual std::optional<Size> pictureSize(const std::string& path) = 0;
    virtual Size letteringSize(const Lettering& lettering) = 0;
};

/// How one thing is painted: where its own coordinates lie on the screen, and what its colours are multiplied by.
struct Brush {
    Transform toScreen;
    Color color;
    double opacity = 1;
};

/// Receives a frame, bottom to top. Pictures, rectangles and lettering are centred on their own origin.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void paintPicture(const Picture& picture, const Brush& brush) = 0;
    virtual void paintRect(Size size, const Brush& brush) = 0;
    virtual void paintLettering(const Lettering& lettering, Size size, const Brush& brush) = 0;
    /// Every corner must be visible from the first.
    virtual void paintPolygon(std::span<const Point> corners, const Brush& brush) = 0;

    /// Until the matching `popClip`, nothing is painted outside this part of the screen. Clips nest.
    virtual void pushClip(const Rect& onScreen) = 0;
    virtual void popClip() = 0;
};

} // namespace pebpeb
