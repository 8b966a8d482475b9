/*
 * Carries out what handles ask for by reading and writing the node data that the stage holds. The
 * data is looked up afresh through `data()`, so a handle that has outlived its node falls back to
 * empty values or does nothing. New nodes come from `stage_->make`, which gets the parent's data
 * and the content, and then take their place and colour through the ordinary setters. Focus,
 * transitions and timers belong to the stage, which is given the handle to tell whose they are.
 */
#include "engine/node.h"

#include "engine/stage.h"

#include <algorithm>
#include <cmath>

namespace pebpeb {
namespace {

/// A member of the node's data, or that member's zero for a dead node.
template <class T>
T read(const NodeData* data, T NodeData::*member) {
    // `T{}` is the type's own default, not the node's: a dead node has scale and alpha 0, but its
    // colour is opaque white, since `Color` starts at 255.
    return data ? data->*member : T{};
}

template <class Content>
Content* contentOf(NodeData* data) {
    return data ? std::get_if<Content>(&data->content) : nullptr;
}

} // namespace

NodeData* Node::data() const {
    if (!stage_) return nullptr;
    // A slot can pass to a later node, so the index alone proves nothing; a handle with an older
    // generation gets null. The stage is held by bare pointer and must outlive its handles.
    const Stage::Slot& slot = stage_->slots_[index_];
    return slot.generation == generation_ ? slot.data.get() : nullptr;
}

Node Node::addGroup() const {
    return alive() ? stage_->make(data(), NodeData::Group{}) : Node{};
}

Node Node::addPicture(const std::string& path) const {
    return addClip({path});
}

Node Node::addPicture(std::shared_ptr<const Picture> inMemory) const {
    if (!alive()) return {};
    const Node node = stage_->make(data(), NodeData::Pictures{{inMemory.get()}});
    // The content holds only a bare pointer to the picture, so the node must share ownership to
    // keep it valid.
    node.keep(std::move(inMemory));
    return node;
}

Node Node::addClip(const std::vector<std::string>& paths) const {
    if (!alive()) return {};
    NodeData::Pictures pictures;
    for (const std::string& path : paths) {
        // Paths without a picture are skipped and later ones move up: if the second of three is
        // missing, frame 2 shows the third. With none left no node is made, because `current()`
        // needs a frame to point at.
        if (const Picture* found = stage_->findPicture(path)) pictures.frames.push_back(found);
    }
    return pictures.frames.empty() ? Node{} : stage_->make(data(), std::move(pictures));
}

Node Node::addRect(const Rect& rect, Color color) const {
    if (!alive()) return {};
    // The content keeps only the size and is centred on the node, so the place becomes the
    // position: left 10 and width 20 give x = 20.
    return stage_->make(data(), NodeData::Rectangle{{rect.width, rect.height}}).at(rect.centre()).setColor(color);
}

Node Node::addPolygon(std::vector<Point> corners, Color color) const {
    return alive() ? stage_->make(data(), NodeData::Polygon{std::move(corners)}).setColor(color) : Node{};
}

Node Node::addText(Lettering lettering, Color color) const {
    if (!alive()) return {};
    const Size size = stage_->metrics_.letteringSize(lettering);
    return stage_->make(data(), NodeData::Text{std::move(lettering), size}).setColor(color);
}

Node Node::parent() const {
    // The inner read gives null for a dead node and for one without a parent; the outer read turns
    // that null into an empty handle.
    return read(read(data(), &NodeData::parent), &NodeData::self);
}

std::vector<Node> Node::children() const {
    std::vector<Node> handles;
    if (const NodeData* node = data()) {
        handles.reserve(node->children.size());
        for (const NodeData* child : node->children) handles.push_back(child->self);
    }
    return handles;
}

std::size_t Node::childCount() const {
    return alive() ? data()->children.size() : 0;
}

void Node::insert(Node child) const {
    if (!alive() || !child) return;
    // Refuses to put a node into itself or its own descendants. Such a loop would cut the branch
    // off from the root, and walks up or down the tree would not end.
    for (const NodeData* above = data(); above; above = above->parent) {
        if (above == child.data()) return;
    }
    child.data()->attachTo(*data());
}

Node Node::toFront() const {
    // Inserting into the present parent detaches the node and appends it again, which makes it the
    // last child and so the topmost.
    parent().insert(*this);
    return *this;
}

Node Node::toBack() const {
    if (NodeData* above = toFront().parent().data()) {
        // After `toFront` the node is last. The rotation brings it to the start and keeps the
        // order of the rest: a, b, n becomes n, a, b.
        std::rotate(above->children.begin(), above->children.end() - 1, above->children.end());
    }
    return *this;
}

void Node::remove() const {
    if (NodeData* node = data()) {
        // Leaves the parent's list first, so that the list holds no pointer to a released node.
        node->detach();
        stage_->release(*node);
    }
}

// Looks up the last child anew in each round, because a removal changes the list and would upset
// an iterator over it.
void Node::removeChildren() const {
    while (childCount() > 0) data()->children.back()->self.remove();
}

Node Node::set(const Pose& pose) const {
    if (NodeData* node = data()) {
        node->position = {pose.x.value_or(node->position.x), pose.y.value_or(node->position.y)};
        // An axis's own scale beats the common one, which beats the present value: `scale` 2 with
        // `xScale` 3 gives 3 across and 2 down.
        node->xScale = pose.xScale.value_or(pose.scale.value_or(node->xScale));
        node->yScale = pose.yScale.value_or(pose.scale.value_or(node->yScale));
        node->alpha = std::clamp(pose.alpha.value_or(node->alpha), 0.0, 1.0);
        node->rotation = pose.rotation.value_or(node->rotation);
    }
    return *this;
}

Node Node::setVisible(bool visible) const {
    if (NodeData* node = data()) node->visible = visible;
    return *this;
}

Node Node::setColor(Color color) const {
    if (NodeData* node = data()) node->color = color;
    return *this;
}

Node Node::showFrame(int frame) const {
    if (auto* pictures = contentOf<NodeData::Pictures>(data())) {
        // Clamps to the frames there are, then counts from 0: with 4 frames, 0 selects index 0 and
        // 9 selects index 3.
        pictures->shown = std::min(static_cast<std::size_t>(std::max(frame, 1)), pictures->frames.size()) - 1;
    }
    return *this;
}

Node Node::setText(std::string text) const {
    // The same text again costs no measuring, so callers may set it as often as they like.
    if (auto* content = contentOf<NodeData::Text>(data()); content && content->lettering.text != text) {
        content->lettering.text = std::move(text);
        content->size = stage_->metrics_.letteringSize(content->lettering);
    }
    return *this;
}

Node Node::clipTo(const Rect& area) const {
    if (auto* group = contentOf<NodeData::Group>(data())) group->clip = area;
    return *this;
}

double Node::x() const {
    return read(data(), &NodeData::position).x;
}

double Node::y() const {
    return read(data(), &NodeData::position).y;
}

double Node::xScale() const {
    return read(data(), &NodeData::xScale);
}

double Node::yScale() const {
    return read(data(), &NodeData::yScale);
}

double Node::alpha() const {
    return read(data(), &NodeData::alpha);
}

double Node::rotation() const {
    return read(data(), &NodeData::rotation);
}

Pose Node::pose() const {
    return {.x = x(), .y = y(), .xScale = xScale(), .yScale = yScale(), .alpha = alpha(), .rotation = rotation()};
}

bool Node::visible() const {
    return read(data(), &NodeData::visible);
}

Color Node::color() const {
    return read(data(), &NodeData::color);
}

std::string_view Node::picture() const {
    const auto* pictures = contentOf<NodeData::Pictures>(data());
    return pictures ? pictures->current().path : std::string_view{};
}

// The view points into the node's own string, so it must not be kept past a `setText` or the
// node's end.
std::string_view Node::text() const {
    const auto* content = contentOf<NodeData::Text>(data());
    return content ? content->lettering.text : std::string_view{};
}

Rect Node::bounds() const {
    // A group without any extent becomes an empty rectangle at its origin.
    return alive() ? data()->bounds().value_or(Rect{}) : Rect{};
}

double Node::shownWidth() const {
    return width() * std::abs(xScale());
}

double Node::shownHeight() const {
    return height() * std::abs(yScale());
}

Transform Node::toScreen() const {
    Transform map;
    // Each parent's map goes on the left and so acts after those below it. A dead handle yields
    // the identity.
    for (const NodeData* node = data(); node; node = node->parent) map = node->toParent() * map;
    return map;
}

std::optional<Point> Node::restScale() const {
    return read(data(), &NodeData::restScale);
}

Node Node::setRestScale(Point scale) const {
    if (NodeData* node = data()) node->restScale = scale;
    return *this;
}

Node Node::onTouch(TouchListener listener) const {
    if (NodeData* node = data()) node->touch = std::move(listener);
    return *this;
}

Node Node::onTap(TapListener listener) const {
    if (NodeData* node = data()) node->tap = std::move(listener);
    return *this;
}

Node Node::swallowInput() const {
    // Replaces both listeners that the node had.
    return onTouch([](const Touch&) { return true; }).onTap([](const Tap&) { return true; });
}

void Node::takeFocus() const {
    if (alive()) stage_->focus_ = *this;
}

void Node::releaseFocus() const {
    // Checks first, so that a node cannot end another one's claim.
    if (hasFocus()) stage_->focus_ = {};
}

bool Node::hasFocus() const {
    return alive() && stage_->focus_ == *this;
}

Animation Node::animate() const {
    return alive() ? stage_->transitions.start(*this) : Animation{};
}

void Node::cancelTransitions() const {
    if (alive()) stage_->transitions.cancel(*this);
}

void Node::pauseTransitions() const {
    if (alive()) stage_->transitions.setPaused(*this, true);
}

void Node::resumeTransitions() const {
    if (alive()) stage_->transitions.setPaused(*this, false);
}

Timer Node::after(Millis delay, Callback callback) const {
    return alive() ? stage_->timers.start(*this, delay, Repeat::No, std::move(callback)) : Timer{};
}

Timer Node::every(Millis period, Callback callback) const {
    return alive() ? stage_->timers.start(*this, period, Repeat::Yes, std::move(callback)) : Timer{};
}

Timer Node::everyFrame(Callback callback) const {
    return alive() ? stage_->frameListeners.start(*this, 0ms, Repeat::Yes, std::move(callback)) : Timer{};
}

void Node::keep(std::shared_ptr<const void> object) const {
    // A shared pointer to void still remembers how to destroy the original type, so one list can
    // own objects of different kinds.
    if (NodeData* node = data()) node->owned.push_back(std::move(object));
}

} // namespace pebpeb
