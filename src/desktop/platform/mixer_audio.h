#pragma once

#include "desktop/asset_folder.h"
#include "engine/platform/audio.h"

#include <array>
#include <future>
#include <map>

struct Mix_Chunk;

namespace pebpeb::desktop {

/// Sound through SDL's mixer. No frame waits for it: the device is opened by the first `update`, files are decoded
/// on other threads, and a sound starts as soon as it is ready. Without a device all runs on the same, unheard.
class MixerAudio : public Audio {
public:
    static constexpr int channelCount = 32;

    explicit MixerAudio(const AssetFolder& assets) : assets_(assets) {}
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    void load(const std::string& path) override { soundAt(path); }
    std::optional<Channel> play(const std::string& path, int repeats, double volume) override;
    void setVolume(Channel channel, double volume) override;
    void stop(Channel channel) override;
    bool isPlaying(Channel channel) const override;

    /// Called once a frame.
    void update();
    void setPaused(bool paused);

private:
    enum class State { Unopened, Open, Unavailable };

    struct Sound {
        std::string path;
        bool readable = false;
        std::future<Mix_Chunk*> decoding;
        Mix_Chunk* samples = nullptr;
    };

    /// What one of the mixer's channels was last given to play.
    struct Voice {
        Channel channel{};
        /// Until it has started.
        Sound* awaited = nullptr;
        int repeats = 0;
        double volume = 0;
    };

    Sound& soundAt(const std::string& path);
    void decode(Sound& sound);
    void startIfReady(int voice);
    bool busy(int voice) const;
    std::optional<int> voiceOf(Channel channel) const;

    const AssetFolder& assets_;
    State state_ = State::Unopened;
    bool paused_ = false;
    std::map<std::string, Sound> sounds_;
    std::array<Voice, channelCount> voices_;
    std::uint64_t playings_ = 0;
};

} // namespace pebpeb::desktop
