/*
 * Checks the tree of nodes: handles, painting order, inherited transforms and the lifetime of what
 * nodes hold. Trees are built under the fixture's root or the overlay, and a painter that writes
 * down picture paths shows what engine.paint reaches and in which order. Lifetimes are watched
 * from outside through shared and weak pointers, without asking the engine.
 */
#include "engine/engine_fixture.h"

namespace pebpeb {
namespace {

using testing::ElementsAre;
using NodeTest = EngineFixture;

class RecordingPainter : public Painter {
public:
    std::vector<std::string> painted;
    // Overwritten by the next picture, so a test that reads it should paint a single one.
    Brush lastBrush;

private:
    void paintPicture(const Picture& picture, const Brush& brush) override {
        painted.push_back(picture.path);
        lastBrush = brush;
    }
    void paintRect(Size, const Brush&) override {}
    void paintLettering(const Lettering&, Size, const Brush&) override {}
    void paintPolygon(std::span<const Point>, const Brush&) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
};

TEST_F(NodeTest, ADeadHandleNeverReachesTheNodeThatTookItsPlace) {
    const Node group = root.addGroup();
    const Node child = group.addPicture("a");
    group.remove();
    // Removing the group took its child along, so two new nodes give both freed places a chance to
    // be used again. The dead handles must not act on either of them.
    const Node heirs[] = {root.addPicture("b"), root.addPicture("b")};

    for (const Node dead : {group, child, root.addPicture("missing"), Node{}}) {
        EXPECT_FALSE(dead.at(5, 5).toFront().toBack());
        EXPECT_FALSE(dead.addGroup());
        EXPECT_FALSE(dead.animate().wait(1s).running());
        EXPECT_EQ(dead.width(), 0);
        dead.insert(heirs[0]);
        dead.remove();
    }
    EXPECT_THAT(root.children(), ElementsAre(heirs[0], heirs[1]));
    // A call of at(5, 5) that got through a dead handle would show here as an x of 5.
    for (const Node heir : heirs) EXPECT_EQ(heir.x(), 0);
}

TEST_F(NodeTest, PaintsWhatShowsFromTheBottomUp) {
    engine.overlay().addPicture("alert");
    root.addPicture("front");
    root.addPicture("back").toBack();
    root.addPicture("hidden").setVisible(false);
    root.addGroup().set({.alpha = 0}).addPicture("faded");
    // Frame 9 lies past the end of a clip of two pictures, and the second is still painted.
    root.addClip({"one", "two"}).showFrame(9);

    RecordingPainter painter;
    engine.paint(painter);
    EXPECT_THAT(painter.painted, ElementsAre("back", "front", "two", "alert"));
}

TEST_F(NodeTest, GroupsPassOnTheirPlaceTurnScaleAndOpacity) {
    const Node group = root.addGroup().set({.x = 100, .y = 100, .scale = 2, .alpha = 0.5, .rotation = 90});
    const Node child = group.addPicture("a").set({.x = 10, .alpha = 0.5});
    child.insert(group); // would make a ring

    RecordingPainter painter;
    engine.paint(painter);
    EXPECT_EQ(painter.lastBrush.opacity, 0.25);
    // The child's offset (10, 0) is doubled to (20, 0) and turned by 90 degrees to (0, 20), which
    // added to the group's (100, 100) gives (100, 120). The opacities multiply: 0.5 * 0.5 = 0.25.
    EXPECT_LT(distance(painter.lastBrush.toScreen.apply(Point{}), {100, 120}), 1e-9);
    EXPECT_EQ(group.bounds(), (Rect{-10, -10, 40, 20}));
    EXPECT_NEAR(child.boundsOnScreen().height, 80, 1e-9);
}

TEST_F(NodeTest, WhatANodeOwnsLastsToTheEndOfTheFrame) {
    const Node node = root.addGroup();
    // The temporary shared pointer is gone after this line, so the node alone keeps the value
    // alive.
    const std::weak_ptr owned = node.own<int>(7);
    // The node goes while its own timer's callback runs. What it owns has to outlast the callback,
    // which may still be using it.
    node.after(0ms, [&] {
        node.remove();
        EXPECT_FALSE(owned.expired());
    });
    run(1);
    EXPECT_TRUE(owned.expired());
}

TEST_F(NodeTest, ClearingLetsGoOfEverythingThatTheGameLeft) {
    const auto game = root.own<int>();
    root.onTap([game](const Tap&) { return true; }).every(1s, [game] {});
    root.animate().then([game] {});
    root.addGroup().onTouch([game](const Touch&) { return true; });
    engine.listeners.key = [game](const KeyEvent&) {};
    engine.post([game] {});
    engine.clear();
    // Each callback above captured a copy of the pointer, so a count of 1 proves that none was
    // kept.
    EXPECT_EQ(game.use_count(), 1);
}

} // namespace
} // namespace pebpeb
