/*
 * Reduces boxes, borders, words and pictures to the three kinds of mark a page knows. Round
 * corners are pictures of rings, made once for each shape of hole, then scaled, tinted and clipped
 * to a quarter. Every mark goes through add(), which gives it the current clip and drops it if it
 * could not be seen or the page is full. Marks name their texts and pictures by index, so entries
 * are added to those lists but never removed.
 */
#include "desktop/web/page_canvas.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace pebpeb::desktop {
namespace {

using Kind = Page::Mark::Kind;

constexpr std::size_t mostMarks = 20'000;
// Rings are drawn at this one size and scaled to the radius wanted.
constexpr int ringPixels = 96;

enum Corner { topLeft, topRight, bottomRight, bottomLeft };

PageCanvas::Radii fitted(PageCanvas::Radii radii, const Rect& box) {
    // No radius exceeds half of either side, so neighboring corners cannot overlap: 30 on a box of
    // 40 by 20 becomes 10. Negative ones become 0.
    for (double& radius : radii) radius = std::max(0.0, std::min({radius, box.width / 2, box.height / 2}));
    return radii;
}

/// How much of the pixel at a point lies inside an ellipse around the origin.
double coverage(Point at, Size radii) {
    if (radii.width <= 0 || radii.height <= 0) return 0;
    const double outward = std::hypot(at.x / radii.width, at.y / radii.height);
    // `outward` is 1 on the edge, so the product is the distance to the edge along the line from
    // the origin, positive inside. Half a pixel is added to blend the edge: 47.75 out in a circle
    // of 48 gives 0.75. The point must not be the origin itself, where 0 would meet infinity;
    // ring() asks at pixel centers, which never fall there.
    return std::clamp(0.5 + std::hypot(at.x, at.y) * (1 / outward - 1), 0.0, 1.0);
}

/// White, so that it takes any tint. The renderer smooths pictures, but not the edges of polygons.
std::string ring(Size hole) {
    constexpr double radius = ringPixels / 2.0;
    std::string pixels(4 * ringPixels * ringPixels, '\xff');
    for (int y = 0; y < ringPixels; ++y) {
        for (int x = 0; x < ringPixels; ++x) {
            const Point at{x + 0.5 - radius, y + 0.5 - radius};
            // The ink is the full disc less the hole. A hole without extent covers nothing and
            // leaves the disc whole.
            const double ink =
                coverage(at, {radius, radius}) - coverage(at, {hole.width * radius, hole.height * radius});
            // The fourth byte of a pixel is its alpha, the one that differs from pixel to pixel.
            pixels[4 * (y * ringPixels + x) + 3] = static_cast<char>(std::lround(255 * std::max(ink, 0.0)));
        }
    }
    return pixels;
}

} // namespace

void PageCanvas::fill(const Rect& area, Color color, const Radii& radii) {
    const Radii r = fitted(radii, area);
    for (const int corner : {topLeft, topRight, bottomRight, bottomLeft}) addCorner(area, corner, r[corner], {}, color);

    // The rest is cut into bands wherever a corner ends.
    std::array cuts{0.0,        r[topLeft], r[topRight], area.height - r[bottomLeft], area.height - r[bottomRight],
                    area.height};
    // Once sorted, the cuts bound bands in which the insets do not change. A box 100 high with
    // radii of 10 gives 0, 10, 10, 90, 90, 100: bands from 0 to 10, 10 to 90 and 90 to 100, while
    // addRect() drops the empty ones.
    std::ranges::sort(cuts);
    for (std::size_t band = 1; band < cuts.size(); ++band) {
        const double y = cuts[band - 1];
        // Tells how far a side is pushed in by the corner beside the band, judged at the band's
        // top edge.
        const auto inset = [&](double upper, double lower) {
            return y < upper ? upper : y >= area.height - lower ? lower : 0;
        };
        const double left = inset(r[topLeft], r[bottomLeft]);
        const double right = inset(r[topRight], r[bottomRight]);
        addRect({area.left + left, area.top + y, area.width - left - right, cuts[band] - y}, color);
    }
}

void PageCanvas::outline(const Rect& area, const Border& border, const Radii& radii) {
    const Radii r = fitted(radii, area);
    const auto& [top, right, bottom, left] = border;
    const auto addRound = [&](int corner, const Edge& upright, const Edge& level) {
        if (r[corner] <= 0 || upright.width + level.width <= 0) return;
        // With a radius of 10, an upright edge of 2 and a level one of 4, the hole is 0.8 of the
        // radius across and 0.6 down. An edge thicker than the radius makes the share negative,
        // and the corner is filled.
        addCorner(area, corner, r[corner], {1 - upright.width / r[corner], 1 - level.width / r[corner]},
                  (level.width > 0 ? level : upright).color);
    };
    addRound(topLeft, left, top);
    addRound(topRight, right, top);
    addRound(bottomRight, right, bottom);
    addRound(bottomLeft, left, bottom);

    // The straight sides run between the corners. Where a radius is 0 they meet in the corner
    // itself, and the level sides, added later, lie on top there.
    addRect({area.left, area.top + r[topLeft], left.width, area.height - r[topLeft] - r[bottomLeft]}, left.color);
    addRect(
        {area.right() - right.width, area.top + r[topRight], right.width, area.height - r[topRight] - r[bottomRight]},
        right.color);
    addRect({area.left + r[topLeft], area.top, area.width - r[topLeft] - r[topRight], top.width}, top.color);
    addRect({area.left + r[bottomLeft], area.bottom() - bottom.width, area.width - r[bottomLeft] - r[bottomRight],
             bottom.width},
            bottom.color);
}

void PageCanvas::write(std::string_view words, const Rect& area, double fontSize, bool bold, Color color) {
    if (!page_.marks.empty()) {
        Page::Mark& last = page_.marks.back();
        const bool sameStyle = last.fontSize == fontSize && last.bold == bold && last.color == color;
        // Only the newest mark can be continued, so a rule or box drawn in between starts a new
        // text.
        if (last.kind == Kind::Text && sameStyle && last.area.top == area.top && last.area.right() == area.left) {
            page_.texts[last.index] += words;
            last.area.width += area.width;
            return;
        }
    }
    add({.kind = Kind::Text,
         .area = area,
         .color = color,
         .index = page_.texts.size(),
         .fontSize = fontSize,
         .bold = bold});
    page_.texts.emplace_back(words);
}

void PageCanvas::show(std::size_t picture, const Rect& area) {
    add({.kind = Kind::Picture, .area = area, .index = picture});
}

std::size_t PageCanvas::addPicture(Size size, std::string pixels) {
    // Textures are cached by name, so the name must tell the content.
    std::string name = fmt::format("web/{}x{}/{:x}.png", size.width, size.height, std::hash<std::string>{}(pixels));
    page_.pictures.push_back(std::make_shared<Picture>(Picture{std::move(name), size, std::move(pixels)}));
    return page_.pictures.size() - 1;
}

void PageCanvas::popClip() {
    // The first clip is never taken off, as clip() and pushClip() need one to be there.
    if (clips_.size() > 1) clips_.pop_back();
}

bool PageCanvas::full() const {
    return page_.marks.size() >= mostMarks;
}

void PageCanvas::add(Page::Mark mark) {
    mark.clip = clip();
    if (!full() && mark.color.alpha > 0 && mark.area.width > 0 && mark.area.height > 0) page_.marks.push_back(mark);
}

void PageCanvas::addRect(const Rect& area, Color color) {
    if (area.width > 0 && area.height > 0) add({.kind = Kind::Fill, .area = overlap(area, clip()), .color = color});
}

void PageCanvas::addCorner(const Rect& box, int corner, double radius, Size hole, Color color) {
    if (radius <= 0 || color.alpha == 0) return;
    // The radius is not part of the key, because one picture serves every size.
    const auto [entry, isNew] = rings_.try_emplace({hole.width, hole.height});
    if (isNew) entry->second = addPicture({ringPixels, ringPixels}, ring(hole));

    const bool onLeft = corner == topLeft || corner == bottomLeft;
    const bool onTop = corner == topLeft || corner == topRight;
    const auto square = [&](double side) {
        return Rect{onLeft ? box.left : box.right() - side, onTop ? box.top : box.bottom() - side, side, side};
    };
    // The ring is twice the radius wide and the clip lets the outer quarter show. For the bottom
    // right corner of a 100 by 50 box at the origin with radius 10, the ring spans 80 to 100
    // across and 30 to 50 down, and the clip 90 to 100 and 40 to 50.
    pushClip(square(radius));
    add({.kind = Kind::Picture, .area = square(2 * radius), .color = color, .index = entry->second});
    popClip();
}

} // namespace pebpeb::desktop
