/*
 * Plays sounds on the mixer's channels; a voice's index is also its channel number in SDL_mixer.
 * `play` claims a voice and notes the sound it awaits, and `startIfReady`, tried at once and again
 * in each `update`, hands the sound to the mixer when it is decoded. Sounds named before the first
 * `update` are decoded once that has opened the device. Voices point into `sounds_`, which works
 * because a map's entries stay in place and none is erased.
 */
#include "desktop/platform/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>

namespace pebpeb::desktop {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
/// 23 ms: less than a frame, and enough not to crackle.
constexpr int bufferSamples = 1024;

/// Having no sound card is no fault, but ALSA would fill the terminal with its search for one.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

bool openDevice() {
    snd_lib_error_set_handler(ignoreAlsaError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The format is that of the files, so they need no converting and take no more room than on the disk.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferSamples, nullptr, 0) == 0) {
        Mix_AllocateChannels(MixerAudio::channelCount);
        return true;
    }
    // SDL picks its audio driver when the subsystem starts, so it is shut down here for
    // `openSilence` to start it with another.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// SDL's dummy device takes the samples at a real one's pace. SDL does the same for a device that is unplugged.
bool openSilence() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return openDevice();
}

/// Runs on a thread of its own.
Mix_Chunk* readSamples(const std::filesystem::path& file) {
    Mix_Chunk* samples = Mix_LoadWAV(file.c_str());
    // SDL did not start this thread, so what it stored for the thread has to be released by hand
    // before the thread ends.
    SDL_TLSCleanup();
    return samples;
}

// Volumes above 1 are capped, and 0.5 becomes 64 of the mixer's 128. Negative values and NaN fail
// the comparison and give 0.
int mixerVolume(double volume) {
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME)) : 0;
}

} // namespace

MixerAudio::~MixerAudio() {
    if (state_ != State::Open) return;
    // `get` waits for a decoding that still runs, so its samples are freed too and no thread is
    // left using the mixer when it closes.
    for (auto& [path, sound] : sounds_) Mix_FreeChunk(sound.decoding.valid() ? sound.decoding.get() : sound.samples);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<Channel> MixerAudio::play(const std::string& path, int repeats, double volume) {
    Sound& sound = soundAt(path);
    if (!sound.readable || state_ == State::Unavailable) return std::nullopt;
    for (int voice = 0; voice < channelCount; ++voice) {
        if (busy(voice)) continue;
        // Each playing gets a new number, so a `Channel` from an earlier sound cannot stop or
        // change the one that has since taken its voice.
        voices_[voice] = {Channel{++playings_}, &sound, repeats, volume};
        startIfReady(voice);
        return voices_[voice].channel;
    }
    return std::nullopt;
}

void MixerAudio::setVolume(Channel channel, double volume) {
    if (const auto voice = voiceOf(channel)) {
        voices_[*voice].volume = volume;
        // Before the device is open the volume is only noted; `startIfReady` applies it later.
        if (state_ == State::Open) Mix_Volume(*voice, mixerVolume(volume));
    }
}

void MixerAudio::stop(Channel channel) {
    if (const auto voice = voiceOf(channel)) {
        // This also drops a sound that is still awaited, which would otherwise start once decoded.
        voices_[*voice] = {};
        if (state_ == State::Open) Mix_HaltChannel(*voice);
    }
}

bool MixerAudio::isPlaying(Channel channel) const {
    const auto voice = voiceOf(channel);
    return voice && busy(*voice);
}

void MixerAudio::update() {
    if (state_ == State::Unopened) {
        state_ = openDevice() || openSilence() ? State::Open : State::Unavailable;
        // Nothing will ever start without a device, so voices still awaiting a sound would count
        // as busy for good.
        if (state_ == State::Unavailable) voices_ = {};
        for (auto& [path, sound] : sounds_) decode(sound);
    }
    for (int voice = 0; voice < channelCount; ++voice) startIfReady(voice);
}

void MixerAudio::setPaused(bool paused) {
    constexpr int allChannels = -1;
    // Remembered as well as passed on, since `startIfReady` must hold back sounds that become
    // ready during the pause.
    paused_ = paused;
    if (state_ == State::Open) (paused ? Mix_Pause : Mix_Resume)(allChannels);
}

MixerAudio::Sound& MixerAudio::soundAt(const std::string& path) {
    // Only the first request for a path checks the file, reports it missing or decodes it.
    const auto [entry, isNew] = sounds_.try_emplace(path);
    Sound& sound = entry->second;
    if (isNew) {
        std::error_code unreadable;
        sound = {path, std::filesystem::is_regular_file(assets_.file(path), unreadable)};
        if (!sound.readable) assets_.reportMissing(path);
        decode(sound);
    }
    return sound;
}

void MixerAudio::decode(Sound& sound) {
    if (state_ != State::Open || !sound.readable) return;
    sound.decoding = std::async(std::launch::async, readSamples, assets_.file(sound.path));
}

void MixerAudio::startIfReady(int voice) {
    Sound* sound = voices_[voice].awaited;
    if (!sound || state_ != State::Open || paused_) return;
    if (sound->decoding.valid()) {
        if (sound->decoding.wait_for(std::chrono::seconds{0}) != std::future_status::ready) return;
        // `get` empties the future, so the first voice to find it ready stores the samples, and
        // later voices skip this block and use them.
        sound->samples = sound->decoding.get();
        sound->readable = sound->samples != nullptr;
        if (!sound->readable) assets_.reportMissing(sound->path);
    }
    // Cleared even for a sound that could not be decoded, so that the voice becomes free again.
    voices_[voice].awaited = nullptr;
    if (!sound->readable) return;
    // The channel still has the volume of its last sound, so it is set before each start. With
    // `repeats` at 2 the sound is heard three times.
    Mix_Volume(voice, mixerVolume(voices_[voice].volume));
    Mix_PlayChannel(voice, sound->samples, voices_[voice].repeats);
}

// A voice whose sound is still being decoded is taken, though the mixer knows nothing of it yet. A
// paused channel counts as playing.
bool MixerAudio::busy(int voice) const {
    return voices_[voice].awaited || (state_ == State::Open && Mix_Playing(voice) != 0);
}

std::optional<int> MixerAudio::voiceOf(Channel channel) const {
    const auto found = std::ranges::find(voices_, channel, &Voice::channel);
    return found == voices_.end() ? std::nullopt : std::optional{static_cast<int>(found - voices_.begin())};
}

} // namespace pebpeb::desktop
