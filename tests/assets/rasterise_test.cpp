/*
 * Runs the rasteriser as a program of its own and judges it by its exit status, its pictures and
 * its error output. A test writes SVG sources with draw(), calls run(), then looks at what lies in
 * "out" and "errors". All of it sits in one temporary directory, named after the process and
 * removed after each test.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pebpeb {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr const char* square = R"(<rect width="4" height="4"/>)";

class Rasterise : public testing::Test {
protected:
    void TearDown() override { fs::remove_all(root_); }

    fs::path source(const std::string& name) const { return root_ / "in" / (name + ".svg"); }
    fs::path picture(const std::string& name) const { return root_ / "out" / (name + ".png"); }

    void draw(const std::string& name, const std::string& content, const std::string& attributes = "") const {
        create_directories(source(name).parent_path());
        // The stream is a temporary, so the file is written out and closed by the end of the
        // statement, before run() can start the program.
        std::ofstream(source(name)) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" )" << attributes
                                    << '>' << content << "</svg>";
    }

    bool run() const {
        // The cd lets "in", "out" and "errors" be relative. Each run overwrites "errors", so
        // errors() tells of the latest run only.
        const std::string command = "cd '" + root_.string() + "' && '" PEBPEB_RASTERISE "' out in 2>errors";
        return std::system(command.c_str()) == 0;
    }

    static std::string read(const fs::path& path) {
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    }

    std::string errors() const { return read(root_ / "errors"); }

private:
    fs::path root_ = fs::temp_directory_path() / ("pebpeb-rasterise-" + std::to_string(getpid()));
};

TEST_F(Rasterise, RendersOnlyWhatChangedAndRemovesWhatIsGone) {
    draw("parts/guest", square);
    draw("host", R"(<image href="parts/guest.svg" width="8" height="8"/>)");
    draw("steady", square);
    draw("gone", square, R"(data-twin="2x")");
    ASSERT_TRUE(run()) << errors();
    // The host holds nothing but the guest, which is the same square as in steady, so equal bytes
    // show that the reference was followed.
    EXPECT_EQ(read(picture("host")), read(picture("steady")));
    EXPECT_TRUE(exists(picture("gone@2x")));
    EXPECT_FALSE(exists(picture("parts/guest")));

    const std::string hostBefore = read(picture("host"));
    // Rendering this picture again would overwrite the marker text, so its survival shows that an
    // unchanged source was skipped. The host's own source stays the same too, but its guest
    // changes.
    std::ofstream(picture("steady")) << "untouched";
    draw("parts/guest", R"(<circle r="4"/>)");
    remove(source("gone"));
    ASSERT_TRUE(run()) << errors();
    EXPECT_NE(read(picture("host")), hostBefore);
    EXPECT_EQ(read(picture("steady")), "untouched");
    EXPECT_FALSE(exists(picture("gone")) || exists(picture("gone@2x")));
}

TEST_F(Rasterise, NamesEveryBrokenSourceOnEveryRun) {
    const std::pair<std::string, std::string> broken[] = {
        {"malformed", "<g>"},
        {"empty", ""},
        {"unknown_id", R"svg(<rect width="4" height="4" stroke="url(#nothing)"/>)svg"},
        {"missing_guest", square + std::string(R"(<image href="nothing.svg"/>)")},
        {"endless", R"(<image href="endless.svg"/>)"},
    };
    for (const auto& [name, content] : broken) draw(name, content);

    // The sources do not change between the attempts, so a failed source must not be taken for
    // finished on the second.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(run());
        for (const auto& [name, content] : broken) EXPECT_THAT(errors(), HasSubstr(name + ".svg: error"));
    }
}

} // namespace
} // namespace pebpeb
