#pragma once

#include "server/storage/connection.h"
#include "server/storage/turns.h"

#include <functional>
#include <mutex>
#include <unordered_set>

namespace pebpeb::server {

/// The database file, shared by any number of threads and processes. Writers take turns, and so do readers, of whom
/// there are only a few at once.
class Database {
public:
    using Work = std::function<void(Connection&)>;

    /// Makes the tables in a file that is missing or empty. Any other file that lacks them is left as it is, with a
    /// StorageError that names it.
    Database(std::filesystem::path file, std::chrono::milliseconds patience);

    /// The work sees the database as it was at one moment. It may be run twice: a work that proves long gives up its
    /// reader, and runs again from the start when one of the places for long work is free. Throws Busy when no reader
    /// comes within the patience, and TooMuchWork for a work that would take more than `mostWork`. A work of a `kind`
    /// that has proved long before waits for a place for long ones at once.
    void read(const Work& work, const std::string& kind = {});

    /// On a million accounts, the game's heaviest request, a ranking around a middling score, takes 2.7 million. A
    /// reader does about 40 million a second.
    static constexpr std::int64_t mostWork = 50'000'000;

    /// There, a load by id takes 500, and the game's longest list 17,500. A long work spends this much before it moves
    /// to the places for long ones, so it must be small, since a crowd of them spends it on every try.
    static constexpr std::int64_t shortWork = 25'000;

    /// So at most nine connections hold a page cache, each of at most 2 MiB, and at most 128 compiled statements.
    static constexpr int mostReaders = 8;

    /// The rest are kept for short work, however many long ones wait.
    static constexpr int mostLongReaders = 3;

    /// All of the work is on the disk when this returns, and none of it when this throws.
    void write(const Work& work);

    /// Runs statements outside any transaction.
    wire::Rows runScript(const std::string& script);

private:
    std::unique_lock<std::timed_mutex> awaitWriter();
    void transactOnWriter(Transaction::Kind kind, const Work& work);
    void readWithin(std::int64_t work, const Work& reading);
    Connection borrowReader();
    void returnReader(Connection reader);

    const std::filesystem::path file_;
    const std::chrono::milliseconds patience_;

    std::timed_mutex writerMutex_;
    Connection writer_;

    Turns readers_{mostReaders};
    Turns longReaders_{mostLongReaders};
    std::mutex readersMutex_;
    std::vector<Connection> idleReaders_;
    std::unordered_set<std::string> longKinds_; ///< Guarded by readersMutex_.
};

} // namespace pebpeb::server
