/*
 * Reads the command line into Options and fills the gaps from the environment. Flags are parsed
 * into plain strings first, and only when that has succeeded are the data folder and the device
 * worked out from them.
 */
#include "desktop/options.h"

#include "desktop/environment.h"

#include <CLI/CLI.hpp>

namespace pebpeb::desktop {
namespace {

Device deviceFor(const std::string& platform, const std::string& language, bool simulator) {
    // The country comes from the locale even when a flag names the language: "ja" under
    // "de_DE.UTF-8" gives language "ja" and country "DE".
    const Locale locale = parseLocale(localeName());
    const TargetStore androidStore = platform == "amazon" ? TargetStore::Amazon : TargetStore::Google;
    return {.os = platform == "ios" ? OperatingSystem::iOS : OperatingSystem::Android,
            .targetStore = platform == "ios" ? TargetStore::Apple : androidStore,
            .isSimulator = simulator,
            .uiLanguage = language.empty() ? locale.language : parseLocale(language).language,
            .country = locale.country};
}

// CLI11 takes an empty string as approval and anything else as the complaint to show.
std::string checkUrl(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "must begin with http:// or https://";
}

} // namespace

std::optional<Options> readOptions(int argc, const char* const* argv) {
    std::string dataFolder;
    std::string server;
    std::string language;
    std::string platform = "ios";
    bool simulator = false;

    CLI::App flags{"Collect the creatures before the time runs out.", "pebpeb"};
    // Replaces CLI11's default flag, which would also answer to "-h".
    flags.set_help_flag("--help", "Show this help");
    // Each option is bound to its variable, which parse() fills. A flag that is not given leaves
    // the initial value.
    flags.add_option("--data-dir", dataFolder, "Where the saves are kept ($XDG_DATA_HOME/pebpeb)")->type_name("DIR");
    flags.add_option("--server", server, "Play on a shared server, not your own")->type_name("URL")->check(checkUrl);
    flags.add_option("--language", language, "ja, zh-Hans or zh-Hant (from the locale)")->type_name("TAG");
    flags.add_option("--platform", platform, "The phone to stand in for (ios)")
        ->check(CLI::IsMember({"ios", "android", "amazon"}));
    flags.add_flag("--simulator", simulator, "Behave as in a developer's simulator");
    try {
        flags.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << flags.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string{error.what()} + " (try --help)");
    }

    while (server.ends_with('/')) server.pop_back();
    // defaultDataFolder() throws when there is no home, so it is asked only when no folder was
    // named.
    return Options{.dataFolder = dataFolder.empty() ? defaultDataFolder() : std::filesystem::path{dataFolder},
                   .serverUrl = server,
                   .device = deviceFor(platform, language, simulator)};
}

} // namespace pebpeb::desktop
