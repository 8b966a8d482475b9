#pragma once

#include "engine/node.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pebpeb {

enum class OperatingSystem { iOS, Android };
enum class TargetStore { Apple, Google, Amazon };

struct Device {
    OperatingSystem os = OperatingSystem::iOS;
    TargetStore targetStore = TargetStore::Apple;
    bool isSimulator = false;
    /// As the user set it: "ja", "zh-Hans", "zh-Hant" or any other.
    std::string uiLanguage = "ja";
    std::string country = "JP";
};

struct MemoryUse {
    std::int64_t processBytes = 0;
    std::int64_t textureBytes = 0;
    int largestTextureSize = 0;
};

class System {
public:
    virtual ~System() = default;

    /// A random version-4 UUID in upper case.
    virtual std::string makeUuid() = 0;
    /// The device's own clock in whole seconds of Unix time, however the user has set it.
    virtual std::int64_t clockSeconds() = 0;
    /// Hands an http, https, mailto or market URL to the user's browser, and ignores any other.
    virtual void openUrl(const std::string& url) = 0;
    /// Ends the app after the present frame.
    virtual void exit() = 0;
    virtual void print(std::string_view line) = 0;

    virtual void hideStatusBar() = 0;
    virtual void keepScreenAwake() = 0;

    /// Gets a picture ready, so that its first drawing costs no time.
    virtual void preloadPicture(const std::string& path) = 0;
    /// Saves how a node looks, as PNG or JPEG by the name's ending, in the documents folder.
    virtual void saveScreenshot(Node node, const std::string& name) = 0;
    virtual MemoryUse memoryUse() = 0;
};

} // namespace pebpeb
