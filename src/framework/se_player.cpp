/*
 * Plays effects at one stored volume and polls a channel to report its end.
 */
#include "framework/se_player.h"

#include "framework/volume.h"

namespace pebpeb {
namespace {

constexpr auto volumeKey = "seVol";
constexpr double firstVolume = 0.5;

} // namespace

SEPlayer::SEPlayer(const Platform& platform)
    : platform_(platform), volume_(loadVolume(platform, volumeKey, firstVolume)) {}

std::optional<Channel> SEPlayer::play(std::string_view filename, int loop) const {
    return platform_.audio.play(std::string(filename), loop, volume_);
}

void SEPlayer::toggle() {
    // Anything but 0 turns to 0, and 0 to 1, so after two toggles the first 0.5 has become 1.
    volume_ = volume_ == 0 ? 1 : 0;
    saveVolume(platform_, volumeKey, volume_);
}

// `audio` is kept by reference and must outlive the sensor.
void createSE_sensor(Node owner, const Audio& audio, Channel channel, Callback onComplete) {
    const Node sensor = owner.addGroup();
    sensor.everyFrame([sensor, &audio, channel, onComplete = std::move(onComplete)] {
        if (audio.isPlaying(channel)) return;
        // Removed before the call, so that `onComplete` runs once.
        sensor.remove();
        onComplete();
    });
}

} // namespace pebpeb
