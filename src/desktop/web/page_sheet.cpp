/*
 * Turns the part of a laid-out page that lies in the frame into nodes. show and scrollTo both end
 * in draw, which empties the content group, moves it up by the scroll offset and adds only the
 * marks that show. That group keeps the page's coordinates, so marks and the scroll bar are placed
 * without conversion, while the window group around it cuts them to the frame. One limit on nodes
 * and one on painted area bound the cost of a redraw.
 */
#include "desktop/web/page_sheet.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace pebpeb::desktop {
namespace {

// More than any page that is meant to be read has in view, and little enough to draw in a frame.
constexpr std::size_t mostMarksInView = 2000;
// Twenty full screens of paint. A mark that needs more than is left is skipped, but smaller ones
// after it may still be drawn.
constexpr double mostInk = 20 * screen.width * screen.height;

/// The typeface has no bold weight, so bold text is drawn twice, this many font sizes apart.
constexpr double boldOffset = 0.035;

constexpr Color scrollBarColor{0x4a, 0x24, 0x10, 110};
constexpr double scrollBarWidth = 3;
constexpr double shortestScrollBar = 20;

/// The area that must be painted for a mark. A text is rasterised whole, however little of it shows.
double inkOf(const Page::Mark& mark, const Rect& inView) {
    const Rect shown = overlap(mark.area, inView);
    // A text 300 wide and 1000 high with 10 units of it in view costs 300000, not 3000. One wholly
    // out of view costs nothing and is not drawn.
    const Rect& painted = mark.kind == Page::Mark::Kind::Text && shown.width * shown.height > 0 ? mark.area : shown;
    return painted.width * painted.height;
}

} // namespace

PageSheet::PageSheet(Node parent, const Rect& frame)
    : size_{frame.width, frame.height},
      window_(parent.addGroup().at(frame.left, frame.top).clipTo({0, 0, frame.width, frame.height})),
      content_(window_.addGroup()) {}

void PageSheet::show(Page page) {
    page_ = std::move(page);
    scrollTo(offset_);
}

void PageSheet::scrollTo(double offset) {
    // The inner max keeps the upper bound at 0 for a page shorter than the frame, since std::clamp
    // needs bounds in order. A page 700 high in a frame of 400 scrolls to 300 at most.
    offset_ = std::clamp(std::round(offset), 0.0, std::max(0.0, page_.height - size_.height));
    draw();
}

std::optional<std::string> PageSheet::linkAt(Point onScreen) const {
    // The offset that draw gave the content group is part of this transform, so scrolling needs no
    // further account.
    const Point point = content_.toScreen().inverse().apply(onScreen);
    // Backwards, so that of overlapping links the later one wins.
    for (const Page::Link& link : page_.links | std::views::reverse) {
        if (link.area.contains(point)) return link.url;
    }
    return std::nullopt;
}

void PageSheet::draw() const {
    const Rect inView{0, offset_, size_.width, size_.height};
    content_.at(0, -offset_).removeChildren();
    content_.addRect(inView, page_.background);
    double inkLeft = mostInk;
    for (const Page::Mark& mark : page_.marks) {
        const double ink = inkOf(mark, inView);
        // The background already counts as one child. A clipped mark counts once, through its
        // group, and unclipped bold text twice.
        if (ink <= 0 || ink > inkLeft || content_.childCount() >= mostMarksInView) continue;
        inkLeft -= ink;
        drawMark(mark);
    }
    if (page_.height > size_.height) drawScrollBar();
}

void PageSheet::drawMark(const Page::Mark& mark) const {
    // A group of its own is made only for a mark that its clip really cuts.
    const Node group = overlap(mark.area, mark.clip) == mark.area ? content_ : content_.addGroup().clipTo(mark.clip);
    const Point centre = mark.area.centre();
    switch (mark.kind) {
    case Page::Mark::Kind::Fill: group.addRect(mark.area, mark.color); break;
    case Page::Mark::Kind::Picture: {
        const Node picture = group.addPicture(page_.pictures.at(mark.index)).at(centre).setColor(mark.color);
        picture.set({.xScale = mark.area.width / picture.width(), .yScale = mark.area.height / picture.height()});
        break;
    }
    case Page::Mark::Kind::Text: {
        const Lettering lettering{page_.texts.at(mark.index), mark.fontSize};
        group.addText(lettering, mark.color).at(centre);
        if (mark.bold) group.addText(lettering, mark.color).at(centre.x + boldOffset * mark.fontSize, centre.y);
        break;
    }
    }
}

void PageSheet::drawScrollBar() const {
    // A frame of 400 on a page of 1600 gives a bar of 100; at offset 600, halfway down, its top is
    // at 150.
    const double length = std::max(shortestScrollBar, size_.height * size_.height / page_.height);
    const double top = (size_.height - length) * offset_ / (page_.height - size_.height);
    // The offset is added back because the content group has been moved up by it.
    content_.addRect({size_.width - scrollBarWidth - 1, offset_ + top, scrollBarWidth, length}, scrollBarColor);
}

} // namespace pebpeb::desktop
