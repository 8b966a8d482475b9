/*
 * Runs the built game as a child process with arguments and surroundings it cannot start with. The
 * shell sends its error output to a file in the fixture's folder, which is then read back. A case
 * passes if the exit code is 1 and the file holds a single line with the prefix and the reason.
 */
#include "desktop/desktop_fixture.h"

#include <sys/wait.h>

#include <fstream>

namespace pebpeb::desktop {
namespace {

using namespace testing;
using ProgramTest = DesktopFixture;

TEST_F(ProgramTest, WhatStopsItFromStartingIsSaidInOneLine) {
    std::filesystem::create_directories(folder / "bin");
    std::filesystem::copy(PEBPEB_GAME, folder / "bin/pebpeb");
    // This plain file serves two cases: it cannot be the parent folder of "saves", and its 2000
    // letters are no database.
    std::ofstream{folder / "backend.db"} << std::string(2000, 'x');

    const std::string game = "'" PEBPEB_GAME "' ";
    const std::pair<std::string, std::string> cases[] = {
        {game + "--fast", "--fast"},
        {game + "--platform toaster", "toaster"},
        {game + "--server ftp://host", "http://"},
        {game + "--data-dir backend.db/saves", "backend.db/saves"},
        {game + "--data-dir .", "no display"},
        {"DISPLAY=:59999 " + game + "--data-dir .", "cannot open the display"},
        {"SDL_VIDEODRIVER=dummy " + game + "--data-dir .", "backend.db"},
        {"bin/pebpeb --data-dir .", "asset folder"},
    };
    for (const auto& [command, reason] : cases) {
        // The X libraries keep some memory for good.
        const std::string shell = "cd '" + folder.string() + "' && timeout 60 env -i ASAN_OPTIONS=detect_leaks=0 ";
        // env -i empties the environment, so a display exists only where a case names one. The
        // status must be a normal exit with 1; a crash or the timeout's own code fails the
        // comparison.
        EXPECT_EQ(std::system((shell + command + " 2>errors").c_str()), W_EXITCODE(1, 0)) << command;

        std::vector<std::string> lines;
        std::ifstream errors{folder / "errors"};
        for (std::string line; std::getline(errors, line);) lines.push_back(line);
        EXPECT_THAT(lines, ElementsAre(AllOf(StartsWith("pebpeb: "), HasSubstr(reason)))) << command;
    }
}

} // namespace
} // namespace pebpeb::desktop
