#pragma once

#include "engine/node.h"

namespace pebpeb {

/// How a list runs on when the finger lets go of it.
struct Glide {
    /// The share of its speed that it keeps from one step to the next.
    double retention = 0.9;
    /// Whether it sets off as the finger would have gone on, faster or slower, and not at the finger's last speed.
    bool anticipates = false;
};

/// A node that runs from one y to another while the list runs from its start to its end.
struct ScrollBar {
    Node node;
    double top = 0;
    double bottom = 0;
};

/// The usual one, at the right edge of the screen.
ScrollBar addScrollBar(Node parent, double top, double bottom);

struct DragListOptions {
    /// Where a drag may begin.
    Rect area = screen;
    /// The list's y is never above `top`, and its y plus its height never below `bottom`, unless it is too short.
    double top = 0;
    double bottom = screen.height;
    std::optional<Glide> glide;
    ScrollBar bar;
};

/// Scrolls a group up and down by drag. The group may be emptied and filled at any time. A drag that begins on one of
/// its buttons scrolls it only when the button does not swell under the finger (`PressFeedback::No`). This object must
/// live as long as the two groups that it is given.
class DragList {
public:
    /// Puts an unseen surface into `touchGroup`, which lies beneath `list`. It takes all input that gets so far.
    DragList(Node touchGroup, Node list, const DragListOptions& options);
    DragList(const DragList&) = delete;
    DragList& operator=(const DragList&) = delete;

    /// Stops the list and puts it at `y`, or as near as its present height allows. Call it after a redraw.
    void scrollTo(double y);
    void scrollToTop() { scrollTo(options_.top); }
    double y() const { return list_.y(); }

private:
    bool checkYpos(double y);
    double lowestY() const;

    void follow(const Touch& touch);
    void grab();
    void drag(const Touch& touch);
    void letGo(Phase phase);
    void glide();

    /// The finger that is on the list.
    struct Grip {
        double startY = 0;
    };

    const Node list_;
    const DragListOptions options_;
    const Node surface_;
    std::optional<Grip> grip_;
    /// In units a step of the glide, taken from the list's moves under the finger.
    double speed_ = 0;
    /// The glide.
    Timer motion_;
};

} // namespace pebpeb
