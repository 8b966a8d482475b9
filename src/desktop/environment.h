#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pebpeb::desktop {

/// Empty when it is not set.
std::string environmentVariable(const char* name);

/// As a phone would name them.
struct Locale {
    std::string language;
    std::string country;

    friend bool operator==(const Locale&, const Locale&) = default;
};

/// The name of the locale for messages, such as "ja_JP.UTF-8".
std::string localeName();
/// Reads a locale's name or a language tag.
Locale parseLocale(std::string_view name);

/// Both throw when there is none.
std::filesystem::path defaultDataFolder();
std::filesystem::path assetsBesideProgram();

} // namespace pebpeb::desktop
