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

    AssetFolder(std::filesystem::path root, OnMissing onMissing, std::filesystem::path documents = {})
        : root_(std::move(root)), documents_(std::move(documents)), onMissing_(std::move(onMissing)) {}

    /// A path with "image/document/" in it leads into the documents folder instead.
    std::filesystem::path file(const std::string& path) const;
    /// The file that a picture is drawn from: its `@2x` twin, where it has one.
    std::filesystem::path sharpestFile(const std::string& path) const;
    /// Reads no more than the file's header.
    std::optional<Size> pictureSize(const std::string& path) const;

    void reportMissing(const std::string& path) const { onMissing_(path); }

private:
    std::filesystem::path root_;
    std::filesystem::path documents_;
    OnMissing onMissing_;
};

} // namespace pebpeb::desktop
