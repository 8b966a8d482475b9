#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace pebpeb::desktop {

/// Does one piece of work in a copy of this process, with a few seconds and a limited amount of memory. Work on
/// outside input may then crash or run without end, and all that is lost is its result.
class SideProcess {
public:
    /// `work` finds no file open and no thread but its own.
    explicit SideProcess(const std::function<std::string()>& work);
    SideProcess(const SideProcess&) = delete;
    SideProcess& operator=(const SideProcess&) = delete;
    /// Stops work that is still under way.
    ~SideProcess();

    /// Never waits.
    bool finished();
    void wait();
    /// What the work gave; nothing unless it has come to a good end.
    std::optional<std::string> result() const;

private:
    void reap(int options);

    /// A file in memory, which takes the result.
    int file_;
    pid_t child_ = -1;
    bool succeeded_ = false;
};

} // namespace pebpeb::desktop
