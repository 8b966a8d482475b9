/*
 * Runs MixerAudio under a driver name meant to match none, and checks that sounds still get
 * channels, end and give them up. The tests keep the channels that play returns and ask about them
 * later, after update has run.
 */
#include "desktop/desktop_fixture.h"
#include "desktop/platform/mixer_audio.h"

#include <utility>

namespace pebpeb::desktop {
namespace {

class AudioWithoutADevice : public DesktopFixture {
protected:
    // The 1 replaces a driver that is already set in the environment.
    AudioWithoutADevice() { setenv("SDL_AUDIODRIVER", "none-such", 1); }

    bool ends(Channel channel) {
        return eventually([&] { return audio.update(), !audio.isPlaying(channel); });
    }

    MixerAudio audio{metrics.assets()};
};

TEST_F(AudioWithoutADevice, EffectsEndAndMusicPlaysOn) {
    const Channel music = audio.play("sound/bgm_fever.wav", Audio::forever, 0.8).value();
    const Channel effect = audio.play("sound/get.wav", 0, 1).value();
    EXPECT_TRUE(audio.isPlaying(effect));
    EXPECT_TRUE(ends(effect));
    EXPECT_TRUE(audio.isPlaying(music));

    // The next sound takes the ended one's place in the mixer, but not its number.
    const Channel next = audio.play("sound/get.wav", Audio::forever, 1).value();
    // The effect has already ended, so stopping it must not silence the sound that now has its
    // place.
    audio.stop(effect);
    audio.stop(music);
    EXPECT_TRUE(audio.isPlaying(next));
    EXPECT_FALSE(audio.isPlaying(effect));
    EXPECT_FALSE(audio.isPlaying(music));
}

TEST_F(AudioWithoutADevice, RunsOutOfChannelsUntilOneIsStopped) {
    audio.update();
    Channel last{};
    // Endless sounds keep their channels, whereas a short one might end and free its own too
    // early.
    for (int i = 0; i < MixerAudio::channelCount; ++i) last = audio.play("sound/get.wav", Audio::forever, 1).value();
    EXPECT_FALSE(audio.play("sound/get.wav", 0, 1));
    audio.stop(last);
    EXPECT_TRUE(audio.play("sound/get.wav", 0, 1));
}

TEST_F(AudioWithoutADevice, WhatCannotBeReadIsReportedOnce) {
    EXPECT_FALSE(audio.play("sound/none.wav", 0, 1));
    EXPECT_FALSE(audio.play("sound/none.wav", 0, 1));
    // A picture is no sound, yet it gets a channel, which ends in spite of forever.
    EXPECT_TRUE(ends(audio.play("image/icon.png", Audio::forever, 1).value()));
    // The exchange also empties the list, as the fixture's destructor expects nothing in it.
    EXPECT_THAT(std::exchange(missing, {}), testing::ElementsAre("sound/none.wav", "image/icon.png"));
}

} // namespace
} // namespace pebpeb::desktop
