#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pebpeb {

/// One playing of one sound. Its number is never used again, so a channel that has ended is safe to address.
enum class Channel : std::uint64_t {};

class Audio {
public:
    static constexpr int forever = -1;

    virtual ~Audio() = default;

    /// Gets a sound ready, so that playing it costs no time. Sounds stay loaded.
    virtual void load(const std::string& path) = 0;
    /// Plays once and then `repeats` more times, at a volume from 0 to 1. Gives nothing when no channel is free or
    /// the file cannot be read; the platform reports the latter.
    virtual std::optional<Channel> play(const std::string& path, int repeats, double volume) = 0;
    virtual void setVolume(Channel channel, double volume) = 0;
    virtual void stop(Channel channel) = 0;
    virtual bool isPlaying(Channel channel) const = 0;
};

} // namespace pebpeb
