/*
 * Tries FolderDocuments on a real scratch folder: contents come back byte for byte, a failed write
 * changes nothing, and names that point elsewhere are refused.
 */
#include "desktop/desktop_fixture.h"
#include "desktop/platform/folder_documents.h"

#include <sys/resource.h>

#include <csignal>

namespace pebpeb::desktop {
namespace {

class DocumentsTest : public DesktopFixture {
protected:
    // Counts files and folders at any depth, so a leftover temporary file would show.
    auto entryCount() const { return std::ranges::distance(std::filesystem::recursive_directory_iterator{folder}); }

    FolderDocuments documents{folder / "documents"};
};

TEST_F(DocumentsTest, KeepWhatWasWrittenLast) {
    EXPECT_EQ(documents.read("uuid"), std::nullopt);
    documents.create("uuid");
    EXPECT_EQ(documents.read("uuid"), "");

    const std::string content{"a\0\r\nb", 5};
    // The longer text goes first, so that a tail left over from it would show.
    EXPECT_TRUE(documents.write("uuid", "something longer"));
    EXPECT_TRUE(documents.write("uuid", content));
    // Creating a document that exists must not empty it.
    documents.create("uuid");
    EXPECT_EQ(FolderDocuments{folder / "documents"}.read("uuid"), content);
}

TEST_F(DocumentsTest, AFullDiskLeavesTheOldFileAndNoLitter) {
    documents.write("uuid", "old");
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // A limit of 4 bytes has room for the 3 of the old text but not for the 12 of the new one.
    const rlimit tiny{4, before.rlim_max};
    // By default this signal ends the process; when it is ignored, the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = documents.write("uuid", "far too long");
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(written);
    EXPECT_EQ(documents.read("uuid"), "old");
    EXPECT_EQ(entryCount(), 2);
}

TEST_F(DocumentsTest, NoNameLeadsOutOfTheFolder) {
    FolderDocuments{folder}.write("secret", "kept");
    // The last name has a zero byte inside, where a C path would end and become plain "a".
    const std::string names[] = {"../secret", "../new", folder / "secret", "..", "", {"a\0b", 3}};
    for (const std::string& name : names) {
        documents.create(name);
        EXPECT_FALSE(documents.write(name, "lost")) << name;
        EXPECT_EQ(documents.read(name), std::nullopt) << name;
    }
    EXPECT_EQ(entryCount(), 2);
}

} // namespace
} // namespace pebpeb::desktop
