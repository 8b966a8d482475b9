/*
 * Keeps the display tree in a table of slots, paints it, finds the nodes under a point and frees
 * those that are removed. Each handle carries its slot's index and generation, and `release`
 * raises the generation, which tells a slot's new node from its former one. Released data only
 * moves to `removed_`; `sweep` destroys it later, so a node may be removed while its own listener
 * runs.
 */
#include "engine/stage.h"

#include <algorithm>
#include <utility>

namespace pebpeb {
namespace {

const Rect* clipOf(const NodeData& node) {
    const auto* group = std::get_if<NodeData::Group>(&node.content);
    return group && group->clip ? &*group->clip : nullptr;
}

void paintContent(Painter& painter, const NodeData::Content& content, const Brush& brush) {
    if (const auto* pictures = std::get_if<NodeData::Pictures>(&content)) {
        painter.paintPicture(pictures->current(), brush);
    } else if (const auto* rectangle = std::get_if<NodeData::Rectangle>(&content)) {
        painter.paintRect(rectangle->size, brush);
    } else if (const auto* polygon = std::get_if<NodeData::Polygon>(&content)) {
        painter.paintPolygon(polygon->corners, brush);
    } else if (const auto* text = std::get_if<NodeData::Text>(&content)) {
        painter.paintLettering(text->lettering, text->size, brush);
    }
}

// Paints a node before its children, so later children cover earlier ones. Opacity multiplies down
// the tree: a node with alpha 0.5 in a group at 0.5 paints at 0.25. The clip is in the group's own
// coordinates and has to be popped after the children, or it would cut off the siblings too.
void paintTree(Painter& painter, const NodeData& node, const Transform& parentToScreen, double parentOpacity) {
    if (!node.shows()) return;
    const Brush brush{parentToScreen * node.toParent(), node.color, parentOpacity * node.alpha};
    paintContent(painter, node.content, brush);

    const auto* clip = clipOf(node);
    if (clip) painter.pushClip(brush.toScreen.apply(*clip));
    for (const NodeData* child : node.children) paintTree(painter, *child, brush.toScreen, brush.opacity);
    if (clip) painter.popClip();
}

// Goes through the children in reverse of the painting order, so the topmost leaf is found first.
// The point is turned into each node's own coordinates on the way down, so a node whose transform
// has no inverse is passed over with all that it holds.
void findLeaves(const NodeData& node, Point inParent, std::vector<const NodeData*>& found) {
    if (!node.shows()) return;
    const Transform toParent = node.toParent();
    if (!toParent.invertible()) return;
    const Point point = toParent.inverse().apply(inParent);

    if (const auto* clip = clipOf(node); clip && !clip->contains(point)) return;
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) findLeaves(**child, point, found);

    // Groups are left out here; `nodesAt` adds them by way of their leaves.
    const bool isGroup = std::holds_alternative<NodeData::Group>(node.content);
    if (!isGroup && node.color.alpha > 0 && node.bounds().value_or(Rect{}).contains(point)) found.push_back(&node);
}

} // namespace

// `make` uses the slot table, so `slots_` and `freeSlots_` have to be declared before `top_`. The
// overlay is added after the root, and so is painted over it and searched first.
Stage::Stage(Metrics& metrics)
    : metrics_(metrics), top_(make(nullptr, NodeData::Group{})), root_(top_.addGroup()),
      overlay_(top_.addGroup().clipTo(screen)) {}

Stage::~Stage() {
    clear();
}

// A node painted by itself keeps its place on the screen, but not the opacity or the clips of the
// groups around it.
void Stage::paint(Painter& painter, Node top) const {
    const Node node = top ? top : top_;
    paintTree(painter, *node.data(), node.parent().toScreen(), 1);
}

std::vector<Node> Stage::nodesAt(Point point) const {
    std::vector<const NodeData*> leaves;
    findLeaves(*top_.data(), point, leaves);

    std::vector<Node> nodes;
    // The walk up stops at the first node already listed, whose groups were listed with it. Two
    // leaves a and b of one group g in the root give a, g, root, top, b.
    for (const NodeData* node : leaves) {
        for (; node && std::ranges::find(nodes, node->self) == nodes.end(); node = node->parent) {
            nodes.push_back(node->self);
        }
    }
    return nodes;
}

// Both call a copy, since a listener may replace itself.
bool Stage::offer(Node node, const Touch& touch) {
    const NodeData* data = node.data();
    return data && data->touch && TouchListener{data->touch}(touch);
}

bool Stage::offer(Node node, const Tap& tap) {
    const NodeData* data = node.data();
    return data && data->tap && TapListener{data->tap}(tap);
}

bool Stage::listens(Node node) {
    const NodeData* data = node.data();
    return data && (data->touch || data->tap);
}

// Takes the whole list out before destroying it, so nodes released meanwhile land in a fresh list
// for the next turn.
void Stage::sweep() {
    // What a node owned may remove further nodes as it goes.
    while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

// The two layers stay, stripped of listeners, children and belongings, so their handles remain
// good. What they owned is destroyed in the final sweep, after the timers and transitions are
// gone.
void Stage::clear() {
    for (const Node layer : {root_, overlay_}) {
        layer.onTouch({}).onTap({}).removeChildren();
        std::ranges::move(std::exchange(layer.data()->owned, {}), std::back_inserter(removed_));
    }
    timers.clear();
    frameListeners.clear();
    transitions.clear();
    sweep();
}

// A new slot goes through the free list as well, so both cases share one path. The slot released
// last is reused first.
Node Stage::make(NodeData* parent, NodeData::Content content) {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.emplace_back();
    }
    const std::uint32_t index = freeSlots_.back();
    freeSlots_.pop_back();

    Slot& slot = slots_[index];
    slot.data = std::make_unique<NodeData>();
    slot.data->content = std::move(content);
    slot.data->self = Node{this, index, slot.generation};
    if (parent) slot.data->attachTo(*parent);
    return slot.data->self;
}

// Frees the slots of the whole subtree at once, children first, while the data waits for `sweep`.
// The parent's `children` are left as they are.
void Stage::release(NodeData& node) {
    for (NodeData* child : node.children) release(*child);
    Slot& slot = slots_[node.self.index_];
    ++slot.generation;
    freeSlots_.push_back(node.self.index_);
    removed_.push_back(std::move(slot.data));
}

// A picture that cannot be measured is stored as empty, so its file is asked about only once. The
// pointer stays good as the map grows, since an unordered_map does not move its entries.
const Picture* Stage::findPicture(const std::string& path) {
    const auto [entry, isNew] = pictures_.try_emplace(path);
    if (isNew) {
        if (const auto size = metrics_.pictureSize(path)) entry->second = Picture{path, *size};
    }
    return entry->second ? &*entry->second : nullptr;
}

} // namespace pebpeb
