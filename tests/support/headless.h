#pragma once

#include "desktop/asset_folder.h"
#include "engine/platform.h"
#include "engine/random.h"

#include <map>
#include <set>

// The parts of a platform that would reach outside the process. They only note what they were asked.
namespace pebpeb::test {

class HeadlessSystem : public System {
public:
    HeadlessSystem(std::uint64_t seed, std::function<std::int64_t()> itsClock)
        : clock(std::move(itsClock)), random_(seed) {}

    std::string makeUuid() override;
    std::int64_t clockSeconds() override { return clock(); }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void exit() override { exited = true; }
    void print(std::string_view line) override { console.emplace_back(line); }
    void hideStatusBar() override {}
    void keepScreenAwake() override {}
    void preloadPicture(const std::string& path) override { preloaded.insert(path); }
    void saveScreenshot(Node, const std::string& name) override { screenshots.push_back(name); }
    MemoryUse memoryUse() override { return {}; }

    /// The device's clock, which goes with the world's unless a test sets it wrong.
    std::function<std::int64_t()> clock;
    std::vector<std::string> openedUrls;
    std::vector<std::string> console;
    std::vector<std::string> screenshots;
    std::set<std::string> preloaded;
    bool exited = false;

private:
    Random random_;
};

/// Every sound plays until it is stopped.
class HeadlessAudio : public Audio {
public:
    struct Playing {
        std::string path;
        int repeats = 0;
        double volume = 0;
        bool stopped = false;
    };

    explicit HeadlessAudio(desktop::AssetFolder assets) : assets_(std::move(assets)) {}

    void load(const std::string& path) override;
    std::optional<Channel> play(const std::string& path, int repeats, double volume) override;
    void setVolume(Channel channel, double volume) override { played.at(indexOf(channel)).volume = volume; }
    void stop(Channel channel) override { played.at(indexOf(channel)).stopped = true; }
    bool isPlaying(Channel channel) const override { return !played.at(indexOf(channel)).stopped; }

    int timesPlayed(std::string_view path) const;
    /// The volume of each piece of music that is running.
    std::map<std::string, double> music() const;

    std::vector<Playing> played;
    std::set<std::string> loaded;
    /// Without this only music finds a channel, and `played` hardly grows.
    bool playsEffects = true;

private:
    static std::size_t indexOf(Channel channel) { return static_cast<std::size_t>(channel); }

    desktop::AssetFolder assets_;
};

class HeadlessDocuments : public Documents {
public:
    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, std::string_view content) override;
    void create(const std::string& name) override { files.try_emplace(name); }
    void excludeFromBackup(const std::string& name) override { notBackedUp.insert(name); }

    std::map<std::string, std::string> files;
    std::set<std::string> notBackedUp;
};

} // namespace pebpeb::test
