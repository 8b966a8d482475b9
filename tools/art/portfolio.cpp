/*
 * Writes each drawing to an SVG file of its own, and wraps a generator's run so that any standard
 * exception ends as a message and a failing exit code.
 */
#include "art/portfolio.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace pebpeb::art {

void Portfolio::add(const std::string& name, Canvas canvas, const Svg& content) {
    const std::filesystem::path path = std::filesystem::path(folder_) / (name + ".svg");
    // A file left by an earlier run counts as taken too, so a generator needs a folder without its
    // old drawings.
    if (exists(path)) throw std::runtime_error(name + " is drawn twice");

    create_directories(path.parent_path());
    std::ofstream file(path);
    file << fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\"{}>\n{}</svg>\n",
                        canvas.width, canvas.height, canvas.twin ? " data-twin=\"2x\"" : "", content);
    // Writes are buffered, so a full disk may only show once the stream is flushed.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

int runGenerator(int argc, char** argv, const std::function<void(Portfolio&)>& draw) {
    try {
        if (argc != 2) throw std::runtime_error("expected one argument, the folder to draw into");
        std::filesystem::create_directories(argv[1]);
        Portfolio portfolio(argv[1]);
        draw(portfolio);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[0], error.what());
        return EXIT_FAILURE;
    }
}

} // namespace pebpeb::art
