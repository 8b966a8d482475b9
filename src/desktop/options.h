#pragma once

#include "engine/platform/system.h"

#include <filesystem>
#include <optional>

namespace pebpeb::desktop {

/// What the command line and the environment ask for.
struct Options {
    std::filesystem::path dataFolder;
    /// Empty for the server inside the process.
    std::string serverUrl;
    Device device;
};

/// Gives nothing when it has printed the help instead. Throws on a flag or value that it does not know.
std::optional<Options> readOptions(int argc, const char* const* argv);

} // namespace pebpeb::desktop
