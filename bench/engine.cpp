// What a frame of moving nodes costs, drawing aside.

#include "engine/engine.h"

#include "goal.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace pebpeb::bench {
namespace {

using Seconds = std::chrono::duration<double>;

class NoMetrics : public Metrics {
    std::optional<Size> pictureSize(const std::string&) override { return Size{40, 40}; }
    Size letteringSize(const Lettering&) override { return {}; }
};

/// Lets the tree be walked as for a frame.
class NoPainter : public Painter {
    void paintPicture(const Picture&, const Brush&) override {}
    void paintRect(Size, const Brush&) override {}
    void paintLettering(const Lettering&, Size, const Brush&) override {}
    void paintPolygon(std::span<const Point>, const Brush&) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
};

/// Each leg's completion starts the next, so transitions are made and ended all the time.
void wander(Engine& engine, Node node) {
    const Pose target{.x = engine.random.between(0, 320), .y = engine.random.between(0, 480)};
    const Millis duration{engine.random.between(200, 900)};
    node.animate().to(duration, target, Ease::InOutExpo).then([&engine, node] { wander(engine, node); });
}

/// An engine of `nodes` wandering pictures, stepped and walked as for a frame.
class Scene {
public:
    explicit Scene(int nodes) : engine_{metrics_, 1} {
        for (int i = 0; i < nodes; ++i) {
            const Node node = engine_.root().addPicture("creature");
            node.animate().loop().by(700ms, {.rotation = 90}).to(300ms, {.scale = 1.2}).to(300ms, {.scale = 1});
            wander(engine_, node);
        }
    }

    void frame() {
        engine_.step();
        engine_.paint(painter_);
    }

private:
    NoMetrics metrics_;
    NoPainter painter_;
    Engine engine_;
};

/// What a second of frames costs the scenes, stepped in turn, per frame and scene.
Seconds frameCost(std::vector<std::unique_ptr<Scene>>& scenes) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < framesPerSecond; ++frame) {
        for (const auto& scene : scenes) scene->frame();
    }
    return Seconds{std::chrono::steady_clock::now() - start} / framesPerSecond / scenes.size();
}

struct Costs {
    Seconds few = Seconds::max();  ///< A frame of 500 nodes, beside nine more such scenes.
    Seconds many = Seconds::max(); ///< A frame of 5,000 nodes, alone.
};

/// The best of several runs, since whatever else the machine does only adds to a run. The two sizes take turns, and
/// the small one is measured in ten scenes at once, so that both hold as much memory: what else runs on the machine
/// then crowds the processor's cache as much for the one as for the other, and the ratio shows only what the engine
/// itself spends per node as the tree grows.
Costs frameCosts() {
    std::vector<std::unique_ptr<Scene>> tenSmall;
    for (int i = 0; i < 10; ++i) tenSmall.push_back(std::make_unique<Scene>(500));
    std::vector<std::unique_ptr<Scene>> oneLarge;
    oneLarge.push_back(std::make_unique<Scene>(5000));

    constexpr int runs = 30;
    Costs best;
    for (int run = 0; run < runs; ++run) {
        best.few = std::min(best.few, frameCost(tenSmall));
        best.many = std::min(best.many, frameCost(oneLarge));
    }
    return best;
}

/// A frame of 500 nodes in a process that holds nothing else.
Seconds aloneCost() {
    std::vector<std::unique_ptr<Scene>> scenes;
    scenes.push_back(std::make_unique<Scene>(500));
    constexpr int runs = 30;
    Seconds best = Seconds::max();
    for (int run = 0; run < runs; ++run) best = std::min(best, frameCost(scenes));
    return best;
}

} // namespace
} // namespace pebpeb::bench

int main() {
    using namespace pebpeb::bench;
    const Seconds alone = aloneCost();
    const Costs costs = frameCosts();
    reportGoal("a frame of 500 moving nodes, in % of the step", 100 * alone / pebpeb::frameTime, Bound::AtMost, 3);
    reportGoal("a frame of 5,000 moving nodes / one of 500 in as much memory", costs.many / costs.few, Bound::AtMost,
               15);
}
