#pragma once

#include "engine/platform.h"

namespace pebpeb {

/// Keeps one piece of music looping, and fades it out or over to the next, one step a frame.
class BGMPlayer {
public:
    static constexpr double defVolume = 0.8;

    /// The fades run on the frames of `clock`.
    BGMPlayer(const Platform& platform, Node clock);

    /// What a view does that wants this music: it plays at once, or goes on if it is the one loaded last.
    void switchTo(std::string_view file);

    /// Makes the file the next piece, unless it is the one loaded last.
    void load(std::string_view file);
    /// Fades over to the next piece. Without one, the present piece fades in again where it is.
    void play(int frames = 100);
    /// Fades out. The piece runs on silently.
    void stop(int frames = 100);
    /// Ends a running fade at once.
    void fadeFinish();
    /// Stops all music and forgets what was loaded.
    void free();

    bool isPlay() const;
    bool isFade() const { return fade_.has_value(); }
    const std::string& filename() const { return filename_; }

    double volume() const { return volume_; }
    /// The music switch: off when it is on, otherwise `defVolume`. The choice outlasts the app.
    void toggle();

private:
    struct Stream {
        std::string file;
        /// Nothing until it is started, or when the platform could not play it.
        std::optional<Channel> channel;
    };

    struct Fade {
        int framesLeft;
        double endVolume;
        double volumePerFrame;
        Timer steps;
    };

    void startFade(int frames, double endVolume);
    void fade();
    void setVolume(const std::optional<Stream>& stream, double volume) const;
    void release(std::optional<Stream>& stream) const;

    const Platform& platform_;
    Node clock_;
    double volume_;
    std::string filename_;
    std::optional<Stream> bgm_;
    std::optional<Stream> nextBgm_;
    std::optional<Fade> fade_;
};

} // namespace pebpeb
