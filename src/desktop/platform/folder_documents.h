#pragma once

#include "engine/platform/documents.h"

#include <filesystem>

namespace pebpeb::desktop {

/// Documents as the files of one folder, which only their owner can read.
class FolderDocuments : public Documents {
public:
    /// Makes the folder, and throws when it cannot be made or written to.
    explicit FolderDocuments(std::filesystem::path folder);

    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, std::string_view content) override;
    void create(const std::string& name) override;
    /// The desktop makes no backups of its own accord.
    void excludeFromBackup(const std::string&) override {}

    const std::filesystem::path& folder() const { return folder_; }
    /// Nothing for a name that is not a plain file's, and so might lead out of the folder.
    std::optional<std::filesystem::path> fileFor(const std::string& name) const;

private:
    std::filesystem::path folder_;
};

} // namespace pebpeb::desktop
