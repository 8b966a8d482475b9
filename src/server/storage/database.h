#pragma once

#include "server/storage/connection.h"

#include <functional>
#include <mutex>

namespace pebpeb::server {

/// The database file, shared by any number of threads and processes. Writers take turns; readers wait for nobody.
class Database {
public:
    using Work = std::function<void(Connection&)>;

    /// Makes the tables in a file that is missing or empty. Any other file that lacks them is left as it is, with a
    /// StorageError that names it.
    Database(std::filesystem::path file, std::chrono::milliseconds patience);

    /// The work sees the database as it was at one moment.
    void read(const Work& work);

    /// All of the work is on the disk when this returns, and none of it when this throws.
    void write(const Work& work);

    /// Runs statements outside any transaction.
    wire::Rows runScript(const std::string& script);

private:
    std::unique_lock<std::timed_mutex> awaitWriter();
    void transactOnWriter(Transaction::Kind kind, const Work& work);
    Connection borrowReader();
    void returnReader(Connection reader);

    const std::filesystem::path file_;
    const std::chrono::milliseconds patience_;

    std::timed_mutex writerMutex_;
    Connection writer_;

    std::mutex readersMutex_;
    std::vector<Connection> idleReaders_;
};

} // namespace pebpeb::server
