#pragma once

#include "engine/platform.h"

namespace pebpeb {

/// Plays sound effects, each on a channel of its own, at one volume.
class SEPlayer {
public:
    explicit SEPlayer(const Platform& platform);

    /// Plays the file once and then `loop` more times.
    std::optional<Channel> play(std::string_view filename, int loop = 0) const;

    double volume() const { return volume_; }
    /// The sound switch: off when it is on, otherwise full volume. The choice outlasts the app.
    void toggle();

private:
    const Platform& platform_;
    double volume_;
};

/// Looks every frame, as long as `owner` lives, whether the channel has stopped, and then calls `onComplete`.
void createSE_sensor(Node owner, const Audio& audio, Channel channel, Callback onComplete);

} // namespace pebpeb
