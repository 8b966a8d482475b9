#pragma once

#include <atomic>
#include <cstddef>

namespace pebpeb::server {

/// The game's longest answer is about 25 KB, so it never sends for one as long as this.
inline constexpr std::size_t longAnswer = 64 * 1024;
/// Room for 64 of the longest answers that a load may have, made or sent at once.
inline constexpr std::size_t roomForLongAnswers = 64 * 1024 * 1024;

/// The memory that the long answers share while they are made and sent, so that however many loads come at once,
/// together they hold no more than this. The game's own answers are far shorter than a long one: they take no room,
/// and no load of others can keep them waiting.
class AnswerRoom {
public:
    /// Answers of more than `longAnswer` bytes share `bytes`.
    AnswerRoom(std::size_t bytes, std::size_t longAnswer) : free_(bytes), longAnswer_(longAnswer) {}
    AnswerRoom(const AnswerRoom&) = delete;
    AnswerRoom& operator=(const AnswerRoom&) = delete;

    /// What one answer holds of the room, until it ends.
    class Share {
    public:
        explicit Share(AnswerRoom& room) : room_(room) {}
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        ~Share() { room_.free_ += held_; }

        /// Holds `bytes` in all, if the answer is long. False, holding no more than before, when too few are free.
        bool growTo(std::size_t bytes);

    private:
        AnswerRoom& room_;
        std::size_t held_ = 0;
    };

private:
    std::atomic<std::size_t> free_;
    const std::size_t longAnswer_;
};

inline bool AnswerRoom::Share::growTo(std::size_t bytes) {
    if (bytes <= room_.longAnswer_ || bytes <= held_) return true;
    const std::size_t more = bytes - held_;
    std::size_t free = room_.free_.load();
    do {
        if (free < more) return false;
    } while (!room_.free_.compare_exchange_weak(free, free - more));
    held_ = bytes;
    return true;
}

} // namespace pebpeb::server
