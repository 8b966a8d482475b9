#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <limits>
#include <list>
#include <mutex>

namespace pebpeb::server {

/// A number of places that threads take in the order in which they asked, so that however many others come after it,
/// a thread waits only for those that came before.
class Turns {
public:
    explicit Turns(int places) : free_(places) {}
    Turns(const Turns&) = delete;
    Turns& operator=(const Turns&) = delete;

    /// Waits in line for a place, for at most `patience`. False when none came in that time, and at once when
    /// `mostWaiting` already wait.
    bool take(std::chrono::milliseconds patience, std::size_t mostWaiting = std::numeric_limits<std::size_t>::max()) {
        std::unique_lock lock(mutex_);
        if (free_ > 0 && line_.empty()) {
            --free_;
            return true;
        }
        if (line_.size() >= mostWaiting) return false;
        const auto place = line_.emplace(line_.end());
        if (place->cv.wait_for(lock, patience, [&] { return place->served; })) {
            line_.erase(place);
            return true;
        }
        line_.erase(place);
        return false;
    }

    /// How many wait in line.
    std::size_t waiting() {
        const std::lock_guard lock(mutex_);
        return line_.size();
    }

    /// Hands the place to the first in line, if there is one.
    void give() {
        const std::lock_guard lock(mutex_);
        for (Waiter& waiter : line_) {
            if (waiter.served) continue;
            waiter.served = true;
            waiter.cv.notify_one();
            return;
        }
        ++free_;
    }

private:
    struct Waiter {
        std::condition_variable cv;
        bool served = false;
    };

    std::mutex mutex_;
    int free_;
    std::list<Waiter> line_; ///< A waiter that has been served leaves the line as soon as it wakes.
};

} // namespace pebpeb::server
