/*
 * Keeps each document as one file directly in the folder, and puts every name through `fileFor`
 * first. A write goes to a draft, which is synced and then renamed over the document, so a reader
 * finds the old content or the new but no mixture.
 */
#include "desktop/platform/folder_documents.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace pebpeb::desktop {
namespace {

/// An open file, or the failure to open one.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        // A failed open leaves -1 here, and then there is nothing to close.
        if (number_ >= 0) close(number_);
    }

    bool writeAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            // The system may take fewer bytes than offered: if it takes 4 of 10, the next round
            // offers the other 6. A signal that interrupts the call just leads to another try.
            const ssize_t written = ::write(number_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    bool sync() const { return fsync(number_) == 0; }

private:
    int number_;
};

} // namespace

FolderDocuments::FolderDocuments(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // An existing folder counts as success above even if it is read-only, so write access is asked
    // for separately.
    if (!error && access(folder_.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw std::system_error(error, "cannot keep the saves in " + folder_.string());
}

std::optional<std::string> FolderDocuments::read(const std::string& name) {
    const auto file = fileFor(name);
    if (!file) return std::nullopt;
    const std::ifstream in{*file, std::ios::binary};
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

bool FolderDocuments::write(const std::string& name, std::string_view content) {
    const auto file = fileFor(name);
    if (!file) return false;

    // The draft's name is its own, so two games on one folder never write into the same.
    std::string draftName = folder_ / ".draft-XXXXXX";
    // `mkostemp` replaces the X's in `draftName` itself, so the rename and the unlink below use
    // the real name. If it fails, empty content still passes `writeAll`, but `sync` then fails.
    const Descriptor draft{mkostemp(draftName.data(), O_CLOEXEC)};
    // The sync comes before the rename, or a power cut could leave the document's name on content
    // that never reached the disk.
    if (!draft.writeAll(content) || !draft.sync() || std::rename(draftName.c_str(), file->c_str()) != 0) {
        unlink(draftName.c_str());
        return false;
    }
    // The new name is safe from a power cut only once the folder is on the disk too.
    Descriptor{open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)}.sync();
    return true;
}

void FolderDocuments::create(const std::string& name) {
    if (const auto file = fileFor(name)) {
        // `O_EXCL` makes the open fail if the file exists, so a document already there keeps its
        // content.
        const Descriptor made{open(file->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR)};
    }
}

std::optional<std::filesystem::path> FolderDocuments::fileFor(const std::string& name) const {
    // The test for a leading dot refuses "..", and the drafts' names as well. A NUL would cut the
    // path short when it is passed on as a C string.
    const bool plain = !name.empty() && name[0] != '.' && name.find('/') == name.npos && name.find('\0') == name.npos;
    return plain ? std::optional{folder_ / name} : std::nullopt;
}

} // namespace pebpeb::desktop
