#include "services/drag_list.h"

#include "framework/display.h"

#include <algorithm>
#include <cmath>

namespace pebpeb {
namespace {

constexpr Color unseen{0, 0, 0, 1};
constexpr Millis glideStep = 10ms;
constexpr double slowestGlide = 0.1;

} // namespace

ScrollBar addScrollBar(Node parent, double top, double bottom) {
    return {setImage(parent, "image/ui/ranking_scrollbar.png").at(315, top).scaled(0.5), top, bottom};
}

DragList::DragList(Node touchGroup, Node list, const DragListOptions& options)
    : list_(list), options_(options), surface_(touchGroup.addRect(options.area, unseen).swallowInput()) {
    surface_.onTouch([this](const Touch& touch) {
        follow(touch);
        return true;
    });
    // A button in the list that swells under the finger keeps the touch, so the list does not move; it hears only the
    // lift, which comes this way.
    list_.onTouch([this](const Touch& touch) {
        if (touch.lifted()) follow(touch);
        return false;
    });
    scrollToTop();
}

void DragList::scrollTo(double y) {
    motion_.cancel();
    grip_.reset();
    checkYpos(y);
}

/// Moves the list and its bar, and tells whether `y` lay within the limits.
bool DragList::checkYpos(double y) {
    const double lowest = lowestY();
    const double allowed = std::clamp(y, lowest, options_.top);
    const double share = lowest < options_.top ? (allowed - options_.top) / (lowest - options_.top) : 0;
    list_.set({.y = allowed});
    options_.bar.node.set({.y = std::lerp(options_.bar.top, options_.bar.bottom, share)});
    return allowed == y;
}

double DragList::lowestY() const {
    return std::min(options_.top, options_.bottom - list_.height());
}

void DragList::follow(const Touch& touch) {
    if (touch.phase == Phase::Began) return grab();
    if (!grip_) return;
    if (touch.phase == Phase::Moved) return drag(touch);
    letGo(touch.phase);
}

void DragList::grab() {
    motion_.cancel();
    speed_ = 0;
    grip_ = Grip{.startY = y()};
}

void DragList::drag(const Touch& touch) {
    // From here on the finger may leave the area.
    if (lowestY() < options_.top && touch.at != touch.start) surface_.takeFocus();
    const double before = y();
    checkYpos(grip_->startY + touch.at.y - touch.start.y);
    const double step = y() - before;
    if (options_.glide && options_.glide->anticipates) {
        speed_ = step + (step - speed_) / 2;
    } else {
        speed_ = step * speed_ < 0 ? 0 : step;
    }
}

void DragList::letGo(Phase phase) {
    grip_.reset();
    if (phase == Phase::Ended && options_.glide && speed_ != 0) motion_ = list_.every(glideStep, [this] { glide(); });
}

void DragList::glide() {
    const bool free = checkYpos(y() + speed_);
    speed_ *= options_.glide->retention;
    if (!free || std::abs(speed_) <= slowestGlide) motion_.cancel();
}

} // namespace pebpeb
