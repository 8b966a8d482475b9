#pragma once

#include "engine/geometry.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace pebpeb::desktop {

/// The rendered pictures and sounds, by the paths that the game uses.
class AssetFolder {
public:
    /// Told the path of a picture or sound that cannot be read.
    using OnMissing = std::function<void(const std::string& path)>;

    AssetFolder(std::filesystem::path root, OnMissing onMissing)
        : root_(std::move(root)), onMissing_(std::move(onMissing)) {}

    std::filesystem::path file(const std::string& path) const { return root_ / path; }
    /// The file that a picture is drawn from: its `@2x` twin, where it has one.
    std::filesystem::path sharpestFile(const std::string& path) const;
    /// Reads no more than the file's header.
    std::optional<Size> pictureSize(const std::string& path) const;

    void reportMissing(const std::string& path) const { onMissing_(path); }

private:
    std::filesystem::path root_;
    OnMissing onMissing_;
};

} // namespace pebpeb::desktop
