// What a frame costs while the longest lists are dragged from end to end, in the real window.
// It needs an X display, such as bench/run gives it.

#include "desktop/window.h"
#include "goal.h"
#include "support/phone.h"
#include "support/society.h"

#include <algorithm>

namespace pebpeb::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr AccountId player = 1;

void fillLists(test::World& world) {
    const std::vector<AccountId> crowd = test::addCrowd(world, 100);
    for (const AccountId giver : crowd) test::addPresent(world, giver, player, giver);
    for (int i = 0; i < mostFriends; ++i) test::addLink(world, player, crowd[i], LinkCase::Friends);
}

/// Drags until the last of the rows is on the screen, and reports the slowest frames but for the odd stall.
void scrollThrough(test::Phone& phone, desktop::Window& window, std::string_view what, std::string_view rowPicture) {
    phone.wait(1s);
    window.show(phone.engine());
    const Node lastRow = phone.findAll(rowPicture).back();

    std::vector<Seconds> frames;
    const auto frame = [&](Phase phase, double y) {
        const auto start = Clock::now();
        phone.touch(phase, {200, y});
        window.show(phone.engine());
        frames.push_back(Clock::now() - start);
    };
    while (lastRow.boundsOnScreen().top > screen.bottom()) {
        if (frames.size() > 2000) throw std::runtime_error("the list does not scroll");
        frame(Phase::Began, 400);
        for (int y = 390; y > 100; y -= 10) frame(Phase::Moved, y);
        frame(Phase::Ended, 110);
    }

    std::ranges::sort(frames);
    reportGoal(fmt::format("scrolling {}: the 99th percentile of the frames, in % of the step", what),
               100 * frames[frames.size() * 99 / 100] / frameTime, Bound::AtMost, 100);
}

void measure() {
    test::Phone phone{test::account().proficiency(20)};
    fillLists(phone.world());
    const auto complain = [](const std::string& path) { throw std::runtime_error("cannot read " + path); };
    desktop::AssetMetrics metrics{{PEBPEB_ASSETS, complain}, "ja"};
    desktop::Window window{metrics};

    phone.openHub();
    phone.tap("home_present");
    scrollThrough(phone, window, "100 presents", "present_list");

    phone.enter(ViewId::mode_friend);
    scrollThrough(phone, window, "50 friends", "friend_list");

    phone.enter(ViewId::mode_ranking);
    phone.tap("ranking_order_all");
    scrollThrough(phone, window, "50 ranks", "ranking_list_4");
}

} // namespace
} // namespace pebpeb::bench

int main() {
    pebpeb::bench::measure();
}
