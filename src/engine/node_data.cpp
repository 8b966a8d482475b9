/*
 * Measures what a node covers by descending through its children, and keeps a child's parent
 * pointer and its parent's list in step.
 */
#include "engine/node_data.h"

#include <algorithm>

namespace pebpeb {

std::optional<Rect> NodeData::bounds() const {
    if (const auto* pictures = std::get_if<Pictures>(&content)) return Rect::around({}, pictures->current().size);
    if (const auto* rectangle = std::get_if<Rectangle>(&content)) return Rect::around({}, rectangle->size);
    if (const auto* text = std::get_if<Text>(&content)) return Rect::around({}, text->size);

    std::optional<Rect> covered;
    const auto cover = [&](const Rect& part) { covered = covered ? unite(*covered, part) : part; };
    if (const auto* polygon = std::get_if<Polygon>(&content)) {
        for (const Point corner : polygon->corners) cover(Rect::around(corner, {}));
    }
    for (const NodeData* child : children) {
        // Children measure in their own coordinates, so each result is mapped into this node's
        // before it is joined. Hidden children count too, and a group's clip does not shrink the
        // result.
        if (const auto part = child->bounds()) cover(child->toParent().apply(*part));
    }
    return covered;
}

void NodeData::attachTo(NodeData& newParent) {
    detach();
    parent = &newParent;
    parent->children.push_back(this);
}

void NodeData::detach() {
    if (!parent) return;
    // Young nodes go first, so the search starts at the top.
    auto& siblings = parent->children;
    // `base()` lies one past the element that the reverse search found, hence the - 1.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    parent = nullptr;
}

} // namespace pebpeb
