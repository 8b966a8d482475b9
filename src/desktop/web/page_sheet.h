#pragma once

#include "desktop/web/page.h"
#include "engine/node.h"

namespace pebpeb::desktop {

/// Shows a page in a frame, and scrolls it. Only what lies in the frame is made into nodes.
class PageSheet {
public:
    PageSheet(Node parent, const Rect& frame);

    /// Stays as far down as the page before was scrolled, where that is possible.
    void show(Page page);
    void scrollTo(double offset);
    double offset() const { return offset_; }

    /// The address of the link at a point of the screen.
    std::optional<std::string> linkAt(Point onScreen) const;

private:
    void draw() const;
    void drawMark(const Page::Mark& mark) const;
    void drawScrollBar() const;

    Size size_;
    Node window_;
    /// In the page's coordinates.
    Node content_;
    Page page_;
    double offset_ = 0;
};

} // namespace pebpeb::desktop
