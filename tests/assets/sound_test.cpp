/*
 * Measures the rendered WAV files instead of comparing them with stored ones. load() turns 16-bit
 * stereo into one mixed channel and a peak, and loudest() and steepestStep() measure stretches of
 * it. The music test compares the two ends of each loop, and the effects test looks at onset,
 * level and decay.
 */
#include <SDL_audio.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace pebpeb {
namespace {

constexpr int sampleRate = 44100;
constexpr std::size_t tenMilliseconds = sampleRate / 100;

using Samples = std::span<const double>;

/// A rendered sound's two channels, mixed, with the peak of the louder one. Full scale is 1.
struct Sound {
    std::vector<double> samples;
    // Taken before mixing, since opposite channels cancel out: 0.5 and -0.5 mix to 0, but the peak
    // is 0.5.
    double peak = 0;

    double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

Sound load(const std::string& name) {
    const std::string path = PEBPEB_ASSETS "/sound/" + name + ".wav";
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    // An ASSERT needs a function that returns nothing, so a throw ends the test here.
    if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &size)) throw std::runtime_error("cannot read " + path);
    EXPECT_EQ(format.freq, sampleRate);
    EXPECT_EQ(format.format, AUDIO_S16LSB);
    EXPECT_EQ(format.channels, 2);

    Sound sound;
    const std::span raw{reinterpret_cast<const std::int16_t*>(bytes), size / sizeof(std::int16_t)};
    // Asking for i + 1 leaves out an unpaired last value instead of reading past the end.
    for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
        const double left = raw[i] / 32768.0;
        const double right = raw[i + 1] / 32768.0;
        sound.samples.push_back((left + right) / 2);
        sound.peak = std::max({sound.peak, std::abs(left), std::abs(right)});
    }
    // `raw` looks into this buffer, so it may go only after the samples are copied.
    SDL_FreeWAV(bytes);
    return sound;
}

double loudest(Samples samples) {
    // The range must not be empty. Negating the low turns a trough into a height: -0.4 and 0.3
    // give 0.4.
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

double steepestStep(Samples samples) {
    double step = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
}

TEST(Sound, MusicLoopsInTimeWithoutAGapOrAClick) {
    const struct {
        std::string name;
        int bars;
        double tempo;
    } tracks[] = {{"title", 16, 132}, {"home", 32, 112},  {"other", 16, 120},
                  {"stage", 24, 152}, {"fever", 16, 180}, {"result", 16, 116}};

    for (const auto& track : tracks) {
        SCOPED_TRACE(track.name);
        const Sound sound = load("bgm_" + track.name);
        // A bar has four beats and the tempo is in beats a minute: fever lasts 16 * 4 * 60 / 180 =
        // 21.333 seconds.
        EXPECT_NEAR(sound.seconds(), track.bars * 4 * 60 / track.tempo, 0.001);
        EXPECT_NEAR(sound.peak, 0.51, 0.01);

        const Samples start = Samples{sound.samples}.first(32);
        const Samples end = Samples{sound.samples}.last(32);
        EXPECT_GT(loudest(start), loudest(end) / 10) << "the last bar does not ring on into the first";
        // The jump from the last sample to the first is judged by the steps of the ending itself,
        // so a steep wave may jump further than a flat one.
        EXPECT_LE(std::abs(start.front() - end.back()), 2 * steepestStep(end)) << "the seam clicks";
    }
}

TEST(Sound, EffectsStartAtOnceStandAboveTheMusicAndDieAway) {
    for (const std::string name : {"button", "buy", "create", "crick", "end", "esa", "esaget", "fever", "fevermax",
                                   "get", "lvup", "mix", "plvup", "start", "stone", "tap", "union"}) {
        SCOPED_TRACE(name);
        const Sound sound = load(name);
        // At least 1323 samples, which keeps first() and last() below within the sound.
        ASSERT_GT(sound.seconds(), 0.03);
        EXPECT_LT(sound.seconds(), name == "get" ? 0.15 : 3);
        // The music test allows a peak of 0.51 give or take 0.01, so this puts each effect above
        // every track.
        EXPECT_GT(sound.peak, 0.52);
        EXPECT_LT(sound.peak, 0.95);
        EXPECT_GT(loudest(Samples{sound.samples}.first(tenMilliseconds)), 0.03);
        EXPECT_LT(loudest(Samples{sound.samples}.last(32)), 0.002);
    }
}

} // namespace
} // namespace pebpeb
