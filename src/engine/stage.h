#pragma once

#include "engine/node_data.h"
#include "engine/timers.h"
#include "engine/transitions.h"

#include <unordered_map>

namespace pebpeb {

/// The display tree, with everything that runs on its nodes. Game code works through `Node` handles.
class Stage {
public:
    explicit Stage(Metrics& metrics);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// Where the game builds its picture.
    Node root() const { return root_; }
    /// Above the root: where the host puts what a phone's system would draw, such as alerts.
    Node overlay() const { return overlay_; }

    /// Paints `top` and what it holds, or the whole stage.
    void paint(Painter& painter, Node top = {}) const;
    /// Who may hear of a touch at this point, in order: the nodes under it from the top down, each followed by
    /// those of its groups that have not come yet.
    std::vector<Node> nodesAt(Point point) const;
    /// Offer an event to one node's listener, and tell whether it consumed it.
    static bool offer(Node node, const Touch& touch);
    static bool offer(Node node, const Tap& tap);
    /// Whether the node has a listener of either kind.
    static bool listens(Node node);

    Node focus() const { return focus_; }
    std::size_t nodeCount() const { return slots_.size() - freeSlots_.size(); }

    /// Frees the nodes removed since the last call. No callback of theirs may be running.
    void sweep();
    /// Ends every node and timer. Those who own what the callbacks refer to call this before they go.
    void clear();

    Time now{};
    Timers timers{now};
    Timers frameListeners{now};
    Transitions transitions{now};

private:
    friend class Node;

    struct Slot {
        std::unique_ptr<NodeData> data;
        std::uint32_t generation = 0;
    };

    Node make(NodeData* parent, NodeData::Content content);
    void release(NodeData& node);
    const Picture* findPicture(const std::string& path);

    Metrics& metrics_;
    std::unordered_map<std::string, std::optional<Picture>> pictures_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::shared_ptr<const void>> removed_;
    Node top_;
    Node root_;
    Node overlay_;
    Node focus_;
};

} // namespace pebpeb
