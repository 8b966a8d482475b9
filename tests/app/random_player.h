#pragma once

#include "support/phone.h"

#include <deque>

namespace pebpeb::test {

/// Does whatever a hand, a phone and a network can do, in an order that the seed alone decides.
class RandomPlayer {
public:
    RandomPlayer(Phone& phone, std::uint64_t seed);

    /// Does one thing.
    void act();
    /// Lifts the finger, and makes the network well until the weather changes again.
    void calmDown();

    /// The last few acts, for the report of a failure.
    std::string recentActs() const;

private:
    enum class Weather { Fair, Slow, Flaky, Garbling, Down };

    struct Act {
        const char* name;
        int weight;
        void (RandomPlayer::*perform)();
    };

    void tapListener();
    void tapTwice();
    void tapAnywhere();
    void drag();
    void moveFinger();
    void collect();
    void linger();
    void type();
    void pressControlKey();
    void pressBackKey();
    void shake();
    void turn();
    void suspend();
    void quit();
    void crash();
    void changeWeather();
    void meetOthers();

    Node chooseListener();
    Point aim();
    Point anywhere();
    void liftFinger();
    Fate decideFate();
    Fate failure();
    Fate nonsense();

    bool oneIn(int chances) { return random_.between(1, chances) == 1; }
    template <class Range>
    auto pick(const Range& range) {
        return range[random_.between(0, static_cast<int>(std::size(range)) - 1)];
    }

    Phone& phone_;
    Random random_;
    Weather weather_ = Weather::Fair;
    std::optional<Point> finger_;
    /// By picture. What has been tapped often is chosen seldom, which leads on to new screens.
    std::map<std::string, int, std::less<>> timesTapped_;
    std::deque<std::string> acts_;
};

} // namespace pebpeb::test
