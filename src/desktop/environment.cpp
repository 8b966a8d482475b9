/*
 * Finds out from environment variables and the running program's path which language and country
 * to use, where saves go and where the assets lie.
 */
#include "desktop/environment.h"

#include <cstdlib>
#include <stdexcept>

namespace pebpeb::desktop {

std::string environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string localeName() {
    // The first that is not empty wins, in POSIX's order of precedence.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string name = environmentVariable(variable); !name.empty()) return name;
    }
    return "C";
}

Locale parseLocale(std::string_view name) {
    // Drops the encoding and the modifier, so "ja_JP.UTF-8" is read as "ja_JP", with language "ja"
    // and country "JP".
    name = name.substr(0, name.find_first_of(".@"));
    const std::string_view language = name.substr(0, name.find_first_of("_-"));
    // Without a separator npos + 1 wraps to 0 and this is the whole name, which is why "ja" must
    // be kept from being its own country below.
    const std::string_view lastPart = name.substr(name.find_last_of("_-") + 1);
    const std::string country{name != language && lastPart.size() == 2 ? lastPart : ""};

    if (language == "C" || language == "POSIX") return {"en", ""};
    if (language != "zh") return {std::string{language}, country};
    const auto names = [name](std::string_view script) { return name.find(script) != name.npos; };
    // A script in the name outranks the country: "zh-Hans-HK" is simplified, "zh_HK" traditional.
    const bool traditional =
        names("Hant") || (!names("Hans") && (country == "TW" || country == "HK" || country == "MO"));
    return {traditional ? "zh-Hant" : "zh-Hans", country};
}

std::filesystem::path defaultDataFolder() {
    if (const std::filesystem::path data = environmentVariable("XDG_DATA_HOME"); data.is_absolute()) {
        return data / "pebpeb";
    }
    const std::filesystem::path home = environmentVariable("HOME");
    if (home.empty()) throw std::runtime_error("there is no home folder to keep the saves in (try --data-dir)");
    return home / ".local/share/pebpeb";
}

std::filesystem::path assetsBesideProgram() {
    // A program at /opt/game/bin/pebpeb looks in /opt/game/assets.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    if (!std::filesystem::is_directory(folder)) {
        throw std::runtime_error("the asset folder " + folder.string() + " is missing");
    }
    return folder;
}

} // namespace pebpeb::desktop
