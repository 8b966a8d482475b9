// What the frames of a whole round at game level 3 cost, played by the scripted player and drawn in a real window.

#include "desktop/window.h"
#include "goal.h"
#include "support/round_player.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

class b2World;

namespace pebpeb::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// At level 3 the field holds 40 things, a few of which are always on their way in.
constexpr std::size_t fullField = 36;
/// The round lasts over four minutes, so a sample of its frames is drawn.
constexpr std::size_t drawEvery = 4;

struct Frame {
    Seconds box2d{};
    /// The engine's whole step, Box2D included.
    Seconds logic{};
    Seconds withDrawing{};
    bool fullFever = false;
};

Seconds lastBox2dStep;

/// Every run has a window of its own, so that none finds the pictures that another has read.
std::vector<Frame> playOnce() {
    desktop::AssetMetrics metrics{{PEBPEB_ASSETS, [](const std::string&) { std::abort(); }}, "ja"};
    desktop::Window window{metrics};
    test::Phone phone{test::account()};
    test::enterRound(phone, 3);
    for (const std::string& path : phone.system.preloaded) window.renderer().preload(path);
    window.show(phone.engine());

    std::vector<Frame> frames;
    Clock::time_point stepBegan;
    const auto finishFrame = [&] {
        const Seconds logic = Clock::now() - stepBegan;
        if (frames.size() % drawEvery == 0) window.show(phone.engine());
        frames.push_back({std::exchange(lastBox2dStep, {}), logic, Clock::now() - stepBegan});
    };
    // A posted call is the first thing that a step runs, so the player's own thinking is not counted.
    const auto startStopwatch = [&] { stepBegan = Clock::now(); };

    test::RoundPlayer player{phone, finishFrame};
    player.playUntil([&] {
        if (!frames.empty()) {
            frames.back().fullFever =
                player.inFever() && player.things().size() >= fullField && !phone.engine().physics.paused();
        }
        phone.engine().post(startStopwatch);
        return phone.shows("curtain") && phone.find("curtain").y() > 200;
    });
    return frames;
}

/// The runs are the same frame for frame, and whatever else the machine does only adds to a frame.
std::vector<Frame> bestOf(int runs) {
    std::vector<Frame> best = playOnce();
    for (int run = 1; run < runs; ++run) {
        const std::vector<Frame> frames = playOnce();
        for (std::size_t i = 0; i < best.size(); ++i) {
            for (const auto cost : {&Frame::box2d, &Frame::logic, &Frame::withDrawing}) {
                best[i].*cost = std::min(best[i].*cost, frames.at(i).*cost);
            }
        }
    }
    return best;
}

void reportLogic(const std::vector<Frame>& frames) {
    Frame sum;
    int count = 0;
    for (const Frame& frame : frames) {
        if (!frame.fullFever) continue;
        sum.box2d += frame.box2d;
        sum.logic += frame.logic;
        ++count;
    }
    fmt::print("{} frames of a full field in fever: {:.3f} ms of logic each\n", count,
               1000 * sum.logic.count() / count);
    reportGoal("a frame's logic in fever / its Box2D step", sum.logic / sum.box2d, Bound::AtMost, 4);
}

void reportDrawing(const std::vector<Frame>& all) {
    std::vector<Frame> frames;
    for (std::size_t i = 0; i < all.size(); i += drawEvery) frames.push_back(all[i]);
    std::ranges::sort(frames, {}, &Frame::withDrawing);
    const auto percentOfStep = [&](std::size_t index) { return 100 * frames[index].withDrawing / frameTime; };
    fmt::print("{} frames drawn: the median takes {:.1f} % of the step\n", frames.size(),
               percentOfStep(frames.size() / 2));
    reportGoal("99th of 100 drawn frames of a round, in % of the step", percentOfStep(frames.size() * 99 / 100),
               Bound::AtMost, 50);
    reportGoal("the slowest drawn frame of a round, in % of the step", percentOfStep(frames.size() - 1), Bound::AtMost,
               100);
}

} // namespace

extern "C" void __real__ZN7b2World4StepEfii(b2World*, float, int, int);

extern "C" void __wrap__ZN7b2World4StepEfii(b2World* world, float time, int velocityRounds, int positionRounds) {
    const auto start = Clock::now();
    __real__ZN7b2World4StepEfii(world, time, velocityRounds, positionRounds);
    lastBox2dStep = Clock::now() - start;
}

} // namespace pebpeb::bench

int main() {
    using namespace pebpeb::bench;
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const std::vector<Frame> frames = bestOf(3);
    reportLogic(frames);
    reportDrawing(frames);
}
