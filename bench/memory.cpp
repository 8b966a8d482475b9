// Whether the game grows as it is played, and how much it holds at most: a hundred rounds, each from the hub to the
// result and back, with a frame in every three seconds drawn in the real window. It needs an X display, such as
// bench/run gives it.

#include "desktop/platform/desktop_system.h"
#include "desktop/window.h"
#include "goal.h"
#include "support/round_player.h"
#include "support/society.h"
#include "support/way_home.h"

#include <sys/resource.h>

#include <utility>

namespace pebpeb::bench {
namespace {

using namespace test;

double residentMegabytes() {
    return static_cast<double>(desktop::residentBytes()) / (1 << 20);
}

void refuseMissing(const std::string& path) {
    throw std::runtime_error("missing asset: " + path);
}

class LongSitting {
public:
    LongSitting() {
        phone_.audio.playsEffects = false;
        addCrowd(phone_.world(), 50);
        phone_.engine().root().every(3s, [this] { draw(); });
        goHome(phone_);
    }

    void playRounds(int count) {
        for (int round = 0; round < count; ++round) playOneRound();
    }

private:
    void draw() {
        for (const std::string& path : std::exchange(phone_.system.preloaded, {})) window_.renderer().preload(path);
        window_.show(phone_.engine());
    }

    void playOneRound() {
        const std::string level = fmt::format("button_lv{}", 1 + played_++ % 3);
        for (const char* button : {"home_play", level.c_str(), "button_start"}) {
            phone_.tap(button);
            phone_.wait(2s);
        }
        playRound(phone_);
        goHome(phone_);
        forgetWhatTheTestPlatformNoted();
    }

    void forgetWhatTheTestPlatformNoted() {
        phone_.network.log.clear();
        phone_.system.console.clear();
    }

    desktop::AssetMetrics metrics_{{PEBPEB_ASSETS, refuseMissing}, "ja"};
    desktop::Window window_{metrics_};
    Phone phone_{account().proficiency(20).hearts(5, 100)};
    int played_ = 0;
};

void measure() {
    LongSitting sitting;
    sitting.playRounds(10);
    const double early = residentMegabytes();
    sitting.playRounds(90);
    const double late = residentMegabytes();

    fmt::print("{:.1f} MB after 10 rounds, {:.1f} MB after 100\n", early, late);
    reportGoal("memory after 100 rounds / after 10", late / early, Bound::AtMost, 1.05);
    // With the server and the test world besides the game, this is more than the game alone would hold.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    reportGoal("MB of memory at most over 100 rounds, with software GL", static_cast<double>(usage.ru_maxrss) / 1024,
               Bound::AtMost, 250);
}

} // namespace
} // namespace pebpeb::bench

int main() {
    pebpeb::bench::measure();
}
