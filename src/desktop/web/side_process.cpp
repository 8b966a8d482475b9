/*
 * Forks a child that runs the work under resource limits and writes the result to a file in
 * memory, which the parent reads once the child has exited successfully. Both ways of waiting go
 * through reap, which sets child_ to -1 as soon as the end is known, so that a process id is not
 * used after that.
 */
#include "desktop/web/side_process.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace pebpeb::desktop {
namespace {

constexpr rlim_t processorSeconds = 3;
// Processor time stands still while the child sleeps or blocks, so the clock needs a limit too.
constexpr unsigned clockSeconds = 30;
constexpr rlim_t furtherMemory = 512 << 20;
constexpr rlim_t longestResult = 32 << 20;

rlim_t mappedBytes() {
    rlim_t pages = 0;
    std::ifstream{"/proc/self/statm"} >> pages;
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

void limit(int resource, rlim_t most) {
    // Soft and hard limit are equal, so the work cannot raise the soft one again.
    const rlimit both{most, most};
    setrlimit(resource, &both);
}

[[noreturn]] void runChild(const std::function<std::string()>& work, int file) {
    // The parent's sockets must close when it closes them, and a crash here is no news for the user's terminal.
    dup2(file, STDOUT_FILENO);
    // This closes the original descriptor as well, so the copy on standard output must exist by
    // now.
    closefrom(STDERR_FILENO);
    std::signal(SIGSEGV, SIG_DFL);
    limit(RLIMIT_CORE, 0);
    limit(RLIMIT_CPU, processorSeconds);
    // The fork starts with all that the parent has mapped, so the allowance comes on top of that.
    limit(RLIMIT_AS, mappedBytes() + furtherMemory);
    limit(RLIMIT_FSIZE, longestResult);
    alarm(clockSeconds);

    try {
        const std::string result = work();
        // _exit skips the exit handlers and buffers copied from the parent. A partial write counts
        // as failure.
        _exit(write(STDOUT_FILENO, result.data(), result.size()) == std::ssize(result) ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (...) {
        _exit(EXIT_FAILURE);
    }
}

} // namespace

SideProcess::SideProcess(const std::function<std::string()>& work) : file_(memfd_create("result", MFD_CLOEXEC)) {
    // Without a file or a fork, child_ stays negative: the process counts as finished and has no
    // result.
    if (file_ >= 0) child_ = fork();
    if (child_ == 0) runChild(work, file_);
}

SideProcess::~SideProcess() {
    // Killing first keeps the wait below short.
    if (child_ > 0) kill(child_, SIGKILL);
    wait();
    if (file_ >= 0) close(file_);
}

bool SideProcess::finished() {
    reap(WNOHANG);
    return child_ < 0;
}

void SideProcess::wait() {
    reap(0);
}

std::optional<std::string> SideProcess::result() const {
    if (!succeeded_) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(lseek(file_, 0, SEEK_END)), '\0');
    // pread ignores the file position, so the result can be read repeatedly. An empty result is
    // still a result.
    if (pread(file_, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) return std::nullopt;
    return bytes;
}

void SideProcess::reap(int options) {
    if (child_ < 0) return;
    int status = 0;
    const auto ended = TEMP_FAILURE_RETRY(waitpid(child_, &status, options));
    // Zero means that the child is still running, which happens only with WNOHANG.
    if (ended == 0) return;
    succeeded_ = ended == child_ && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    child_ = -1;
}

} // namespace pebpeb::desktop
