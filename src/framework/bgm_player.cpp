/*
 * Music moves through two slots: `bgm_` holds the present piece, `nextBgm_` the one that waits or
 * fades in. Loading, playing and stopping first settle a running fade; playing and stopping then
 * start another, whose last step calls fadeFinish to move an incoming piece into `bgm_`.
 */
#include "framework/bgm_player.h"

#include "framework/volume.h"

#include <utility>

namespace pebpeb {
namespace {

constexpr auto volumeKey = "bgmVol";

} // namespace

BGMPlayer::BGMPlayer(const Platform& platform, Node clock)
    : platform_(platform), clock_(clock), volume_(loadVolume(platform, volumeKey, defVolume)) {}

void BGMPlayer::switchTo(std::string_view file) {
    if (file == filename_) return;
    stop(1);
    load(file);
    play(1);
}

void BGMPlayer::load(std::string_view file) {
    if (file == filename_) return;
    filename_ = file;
    // This must come before `nextBgm_` is replaced, or a piece still fading in would lose its
    // channel while it plays.
    fadeFinish();
    nextBgm_ = Stream{filename_};
}

void BGMPlayer::play(int frames) {
    fadeFinish();
    if (nextBgm_) {
        nextBgm_->channel = platform_.audio.play(nextBgm_->file, Audio::forever, 0);
    } else {
        // The present piece becomes the incoming one, so that the same fade raises it again;
        // fadeFinish swaps it back.
        std::swap(bgm_, nextBgm_);
    }
    startFade(frames, volume_);
}

void BGMPlayer::stop(int frames) {
    fadeFinish();
    startFade(frames, 0);
}

void BGMPlayer::fadeFinish() {
    if (!fade_) return;
    std::exchange(fade_, std::nullopt)->steps.cancel();
    setVolume(bgm_, 0);
    if (!nextBgm_) return;

    setVolume(nextBgm_, volume_);
    release(bgm_);
    std::swap(bgm_, nextBgm_);
}

void BGMPlayer::free() {
    filename_.clear();
    release(bgm_);
    release(nextBgm_);
}

bool BGMPlayer::isPlay() const {
    return bgm_ && bgm_->channel && platform_.audio.isPlaying(*bgm_->channel);
}

void BGMPlayer::toggle() {
    volume_ = volume_ == 0 ? defVolume : 0;
    setVolume(bgm_, volume_);
    saveVolume(platform_, volumeKey, volume_);
}

void BGMPlayer::startFade(int frames, double endVolume) {
    fade_ = Fade{frames, endVolume, frames > 0 ? volume_ / frames : 0, clock_.everyFrame([this] { fade(); })};
    if (frames <= 0) fadeFinish();
}

void BGMPlayer::fade() {
    // At volume 0.8 over 100 frames a step is 0.008: with 60 frames left, the old piece has 0.48
    // and the new one 0.32.
    const double outgoing = fade_->volumePerFrame * fade_->framesLeft;
    setVolume(bgm_, outgoing);
    if (fade_->endVolume > 0) setVolume(nextBgm_, fade_->endVolume - outgoing);
    if (fade_->framesLeft-- <= 0) fadeFinish();
}

void BGMPlayer::setVolume(const std::optional<Stream>& stream, double volume) const {
    if (stream && stream->channel) platform_.audio.setVolume(*stream->channel, volume);
}

void BGMPlayer::release(std::optional<Stream>& stream) const {
    if (stream && stream->channel) platform_.audio.stop(*stream->channel);
    stream.reset();
}

} // namespace pebpeb
