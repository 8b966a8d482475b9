#pragma once

#include <atomic>
#include <cstddef>

namespace pebpeb::server {

/// The game's longest answer is about 25 KB, so it never sends for one as long as this.
inline constexpr std::size_t longAnswer = 64 * 1024;
/// Room for all answers that are made or wait to be sent at once: 48 of the longest that a load may have, and
/// another 16 MiB that only short answers may take.
inline constexpr std::size_t roomForAnswers = 64 * 1024 * 1024;

/// The memory that all answers share while they are made and until they are sent, so that however many clients ask
/// and do not read, together their answers hold no more than this. Long answers may take only three quarters of it:
/// the rest is kept for short ones, like all of the game's own, so that long answers of others never keep those
/// waiting.
class AnswerRoom {
public:
    /// Answers of more than `longAnswer` bytes share three quarters of `bytes`.
    AnswerRoom(std::size_t bytes, std::size_t longAnswer)
        : free_(bytes), keptForShort_(bytes / 4), longAnswer_(longAnswer) {}
    AnswerRoom(const AnswerRoom&) = delete;
    AnswerRoom& operator=(const AnswerRoom&) = delete;

    /// What one answer holds of the room, until it ends.
    class Share {
    public:
        explicit Share(AnswerRoom& room) : room_(room) {}
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        ~Share() { room_.free_ += held_; }

        /// Holds `bytes` in all. False, holding no more than before, when too few are free.
        bool growTo(std::size_t bytes);

    private:
        AnswerRoom& room_;
        std::size_t held_ = 0;
    };

private:
    std::atomic<std::size_t> free_;
    const std::size_t keptForShort_;
    const std::size_t longAnswer_;
};

inline bool AnswerRoom::Share::growTo(std::size_t bytes) {
    if (bytes <= held_) return true;
    const std::size_t more = bytes - held_;
    const std::size_t mustStayFree = bytes > room_.longAnswer_ ? room_.keptForShort_ : 0;
    std::size_t free = room_.free_.load();
    do {
        if (free < more + mustStayFree) return false;
    } while (!room_.free_.compare_exchange_weak(free, free - more));
    held_ = bytes;
    return true;
}

} // namespace pebpeb::server
