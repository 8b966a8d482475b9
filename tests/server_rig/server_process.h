#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace pebpeb::server {

/// A running pebpeb-server, with what it writes to either stream read as one. It is killed with this object.
class ServerProcess {
public:
    /// Waits for its first line: where it listens, or why it could not start.
    ServerProcess(const std::filesystem::path& program, const std::filesystem::path& database, std::uint16_t port = 0);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    const std::string& firstLine() const { return firstLine_; }
    std::uint16_t port() const;

    /// Waits for the end, and gives the status as `wait` does.
    int stop(int signal);

    /// The most memory that the process has held, in bytes.
    std::size_t peakMemory() const;

    /// False when the limit could not be set.
    bool limitFileSize(rlim_t bytes) const;

private:
    std::string nextLine();

    std::FILE* output_;
    pid_t process_;
    std::string firstLine_;
};

} // namespace pebpeb::server
