// The real program, seen from outside: how soon it shows a frame, and what it uses while nobody plays.
// It needs an empty X display, such as bench/run gives it.

#include "goal.h"
#include "server_rig/scratch_folder.h"

#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace pebpeb::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The child inherits this process's environment, and so the same X display. The caller owns the
// returned process and must reap it, as measure does with wait4.
pid_t launch(const std::filesystem::path& dataFolder) {
    const char* words[] = {PEBPEB_GAME, "--data-dir", dataFolder.c_str(), nullptr};
    pid_t game = 0;
    if (posix_spawn(&game, PEBPEB_GAME, nullptr, nullptr, const_cast<char**>(words), environ) != 0) {
        throw std::runtime_error("cannot start " PEBPEB_GAME);
    }
    return game;
}

// One pixel of the root window stands for the whole screen, and black there means that nothing is
// shown yet. The mask drops what lies above the 24 bits of colour.
bool middleIsBlack(Display* display) {
    const Screen* screen = DefaultScreenOfDisplay(display);
    XImage* image = XGetImage(display, screen->root, screen->width / 2, screen->height / 2, 1, 1, AllPlanes, ZPixmap);
    const bool black = (XGetPixel(image, 0, 0) & 0xffffff) == 0;
    XDestroyImage(image);
    return black;
}

// Time on the processor summed over the process's threads, so two busy threads add two seconds per
// second.
Seconds processorTime(pid_t process) {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &used);
    return std::chrono::seconds{used.tv_sec} + std::chrono::nanoseconds{used.tv_nsec};
}

void measure(Display* display) {
    const server::ScratchFolder folder;
    const auto start = Clock::now();
    const pid_t game = launch(folder / "data");
    while (middleIsBlack(display) && Clock::now() < start + 10s) std::this_thread::sleep_for(2ms);
    // A game that shows nothing ends the wait after ten seconds, which then misses the goal.
    reportGoal("seconds from a first launch to the first frame", Seconds{Clock::now() - start}.count(), Bound::AtMost,
               0.5);

    constexpr auto watch = 10s;
    // What the launch itself used is subtracted: 4 s more after a watch of 10 s gives 0.4 cores.
    const Seconds before = processorTime(game);
    std::this_thread::sleep_for(watch);
    reportGoal("cores in use during the opening, with software GL", (processorTime(game) - before) / watch,
               Bound::AtMost, 0.5);

    // The usage of a child is known once it has ended and been reaped. Linux gives ru_maxrss in
    // kilobytes, hence the division.
    kill(game, SIGTERM);
    rusage usage{};
    wait4(game, nullptr, 0, &usage);
    reportGoal("MB of memory at most during the opening", static_cast<double>(usage.ru_maxrss) / 1024, Bound::AtMost,
               250);
}

} // namespace
} // namespace pebpeb::bench

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        fmt::print(stderr, "launch_bench: there is no X display\n");
        return EXIT_FAILURE;
    }
    pebpeb::bench::measure(display);
    XCloseDisplay(display);
}
