// What a frame of moving nodes costs, drawing aside.

#include "engine/engine.h"

#include "goal.h"

#include <algorithm>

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

/// The best of several runs, since whatever else the machine does only adds to a run.
Seconds frameCost(int nodes) {
    NoMetrics metrics;
    NoPainter painter;
    Engine engine{metrics, 1};
    for (int i = 0; i < nodes; ++i) {
        const Node node = engine.root().addPicture("creature");
        node.animate().loop().by(700ms, {.rotation = 90}).to(300ms, {.scale = 1.2}).to(300ms, {.scale = 1});
        wander(engine, node);
    }

    constexpr int runs = 30;
    Seconds best = Seconds::max();
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            engine.step();
            engine.paint(painter);
        }
        best = std::min(best, Seconds{std::chrono::steady_clock::now() - start} / framesPerSecond);
    }
    return best;
}

} // namespace
} // namespace pebpeb::bench

int main() {
    using namespace pebpeb::bench;
    const Seconds few = frameCost(500);
    const Seconds many = frameCost(5000);
    reportGoal("a frame of 500 moving nodes, in % of the step", 100 * few / pebpeb::frameTime, Bound::AtMost, 3);
    reportGoal("a frame of 5,000 moving nodes / one of 500", many / few, Bound::AtMost, 15);
}
