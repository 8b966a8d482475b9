#pragma once

#include "desktop/web/page.h"

#include <array>
#include <map>

namespace pebpeb::desktop {

/// Turns boxes, borders, words and pictures into the marks of a page.
class PageCanvas {
public:
    /// Clockwise from the top left corner.
    using Radii = std::array<double, 4>;

    struct Edge {
        double width = 0;
        Color color;
    };
    struct Border {
        Edge top, right, bottom, left;
    };

    explicit PageCanvas(Page& page) : page_(page) {}

    void fill(const Rect& area, Color color, const Radii& radii = {});
    void outline(const Rect& area, const Border& border, const Radii& radii);
    /// Words that go on where the last ended, in the same style, become one text with them.
    void write(std::string_view words, const Rect& area, double fontSize, bool bold, Color color);
    void show(std::size_t picture, const Rect& area);

    /// Takes a picture into the page and gives its index.
    std::size_t addPicture(Size size, std::string pixels);

    void pushClip(const Rect& area) { clips_.push_back(overlap(clips_.back(), area)); }
    void popClip();
    const Rect& clip() const { return clips_.back(); }

    /// Further marks are left out.
    bool full() const;

private:
    void add(Page::Mark mark);
    void addRect(const Rect& area, Color color);
    /// `hole` is the share of the radius that stays clear, across and down.
    void addCorner(const Rect& box, int corner, double radius, Size hole, Color color);

    Page& page_;
    std::vector<Rect> clips_{{-1e6, -1e6, 2e6, 2e6}};
    /// The pictures of rings, by their holes.
    std::map<std::pair<double, double>, std::size_t> rings_;
};

} // namespace pebpeb::desktop
