/*
 * Replaces the device's identifiers, sound and documents with versions that keep their state in
 * memory, where tests can read it. Sounds are only recorded, and the other audio methods work from
 * that record.
 */
#include "support/headless.h"

#include <fmt/core.h>

#include <algorithm>

namespace pebpeb::test {

std::string HeadlessSystem::makeUuid() {
    return fmt::format("{:08X}-0000-4000-8000-{:012X}", random_.next() >> 32, random_.next() >> 16);
}

void HeadlessAudio::load(const std::string& path) {
    // The insertion succeeds only the first time, so a missing file is reported once however often
    // it is played.
    if (loaded.insert(path).second && !std::filesystem::exists(assets_.file(path))) assets_.reportMissing(path);
}

std::optional<Channel> HeadlessAudio::play(const std::string& path, int repeats, double volume) {
    load(path);
    // With effects off, only endless sounds are recorded, so timesPlayed does not count the rest.
    if (!playsEffects && repeats != forever) return std::nullopt;
    played.push_back({path, repeats, volume});
    // The channel is an index into played, so entries must keep their places.
    return Channel{played.size() - 1};
}

int HeadlessAudio::timesPlayed(std::string_view path) const {
    return static_cast<int>(std::ranges::count(played, path, &Playing::path));
}

std::map<std::string, double> HeadlessAudio::music() const {
    std::map<std::string, double> running;
    for (const Playing& sound : played) {
        // A path that runs twice shows the sum of both volumes.
        if (sound.repeats == forever && !sound.stopped) running[sound.path] += sound.volume;
    }
    return running;
}

std::optional<std::string> HeadlessDocuments::read(const std::string& name) {
    const auto file = files.find(name);
    return file == files.end() ? std::nullopt : std::optional{file->second};
}

bool HeadlessDocuments::write(const std::string& name, std::string_view content) {
    files[name] = content;
    return true;
}

} // namespace pebpeb::test
