/*
 * Answers the engine's requests to the operating system through SDL, libuuid, the system clock and
 * Linux's `/proc`. Screenshots and texture figures come by way of the engine, renderer and
 * documents folder, which are held by reference and so must outlive the system.
 */
#include "desktop/platform/desktop_system.h"

#include "desktop/drawing/snapshot.h"

#include <SDL.h>
#include <unistd.h>
#include <uuid.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <iostream>

namespace pebpeb::desktop {

// The second field of `statm` counts resident pages: 2,000 pages of 4,096 bytes give 8,192,000. If
// the file cannot be read, the result is 0.
std::int64_t residentBytes() {
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream{"/proc/self/statm"} >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

bool mayOpen(std::string_view url) {
    constexpr std::array<std::string_view, 4> openings{"http://", "https://", "mailto:", "market://"};
    const auto opensUrl = [url](std::string_view opening) {
        return url.size() > opening.size() && SDL_strncasecmp(url.data(), opening.data(), opening.size()) == 0;
    };
    // Taken as unsigned, because bytes of UTF-8 above 0x7F could otherwise be negative and pass
    // for controls.
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    return std::ranges::any_of(openings, opensUrl) && std::ranges::none_of(url, isControl);
}

std::string DesktopSystem::makeUuid() {
    uuid_t id;
    uuid_generate_random(id);
    std::array<char, UUID_STR_LEN> text{};
    uuid_unparse_upper(id, text.data());
    return text.data();
}

std::int64_t DesktopSystem::clockSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void DesktopSystem::openUrl(const std::string& url) {
    // SDL starts the browser with the URL as one argument; no shell sees it.
    if (mayOpen(url)) SDL_OpenURL(url.c_str());
}

void DesktopSystem::print(std::string_view line) {
    std::cout << line << std::endl;
}

void DesktopSystem::keepScreenAwake() {
    SDL_DisableScreenSaver();
}

void DesktopSystem::saveScreenshot(Node node, const std::string& name) {
    const auto file = documents_.fileFor(name);
    // The order matters: `*file` may be read only after `file` has been tested.
    if (!node || !file || !saveSnapshot(engine_, metrics_, *file, node)) {
        std::cerr << "pebpeb: cannot save the screenshot " << name << '\n';
    }
}

MemoryUse DesktopSystem::memoryUse() {
    return {residentBytes(), renderer_.textureBytes(), renderer_.largestTextureSize()};
}

} // namespace pebpeb::desktop
