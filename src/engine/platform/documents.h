#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pebpeb {

/// The files in the app's documents folder, by their plain names.
class Documents {
public:
    virtual ~Documents() = default;

    virtual std::optional<std::string> read(const std::string& name) = 0;
    /// Replaces the whole file or, on failure or a crash, leaves it as it was.
    virtual bool write(const std::string& name, std::string_view content) = 0;
    /// Makes an empty file, unless there is one of that name.
    virtual void create(const std::string& name) = 0;
    virtual void excludeFromBackup(const std::string& name) = 0;
};

} // namespace pebpeb
