/*
 * Runs the server as a child process and reads its output through a pipe. The constructor reads
 * two lines in a fixed order, the process id and then the server's first line; signals, limits and
 * memory go by the id, the port by the line.
 */
#include "server_rig/server_process.h"

#include <fmt/core.h>

#include <array>
#include <csignal>
#include <fstream>
#include <utility>

namespace pebpeb::server {

ServerProcess::ServerProcess(const std::filesystem::path& program, const std::filesystem::path& database,
                             std::uint16_t port) {
    // The shell prints its own id and then becomes the server through exec, which keeps the id, so
    // signals reach the server itself.
    const std::string command =
        fmt::format("echo $$; exec '{}' --db '{}' --port {} 2>&1", program.string(), database.string(), port);
    output_ = popen(command.c_str(), "re");
    process_ = std::stoi(nextLine());
    firstLine_ = nextLine();
}

ServerProcess::~ServerProcess() {
    if (output_) stop(SIGKILL);
}

std::uint16_t ServerProcess::port() const {
    return static_cast<std::uint16_t>(std::stoi(firstLine_.substr(firstLine_.rfind(':') + 1)));
}

int ServerProcess::stop(int signal) {
    kill(process_, signal);
    // The null tells the destructor that nothing is left to stop.
    return pclose(std::exchange(output_, nullptr));
}

std::size_t ServerProcess::peakMemory() const {
    std::ifstream status(fmt::format("/proc/{}/status", process_));
    for (std::string line; std::getline(status, line);) {
        // The kernel counts in kB: 2048 becomes 2097152 bytes.
        if (line.starts_with("VmHWM:")) return std::stoul(line.substr(6)) * 1024;
    }
    return 0;
}

bool ServerProcess::limitFileSize(rlim_t bytes) const {
    const rlimit limit{bytes, RLIM_INFINITY};
    return prlimit(process_, RLIMIT_FSIZE, &limit, nullptr) == 0;
}

std::string ServerProcess::nextLine() {
    std::array<char, 500> line{};
    return std::fgets(line.data(), line.size(), output_) ? line.data() : "";
}

} // namespace pebpeb::server
