#include "server/storage/database.h"

#include "server/errors.h"
#include "server/storage/statements.h"

#include <algorithm>
#include <limits>
#include <thread>

namespace pebpeb::server {
namespace {

using namespace std::chrono_literals;

/// Filters come in endless shapes, and those that proved long need a bound too.
constexpr std::size_t mostLongKinds = 1024;

/// Runs something when the scope ends, however it ends.
template <class Action>
class AtEnd {
public:
    explicit AtEnd(Action action) : action_(std::move(action)) {}
    AtEnd(const AtEnd&) = delete;
    AtEnd& operator=(const AtEnd&) = delete;
    ~AtEnd() { action_(); }

private:
    Action action_;
};

void transact(Connection& connection, Transaction::Kind kind, const Database::Work& work) {
    Transaction transaction(connection, kind);
    work(connection);
    transaction.commit();
}

/// False for an empty database. Throws for one that holds something else.
bool holdsOurTables(Connection& connection) {
    const wire::Rows found = connection.runScript("SELECT name FROM sqlite_schema");
    if (found.empty()) return false;
    for (const TableSchema& table : allTables()) {
        if (std::ranges::none_of(found, [&](const wire::Row& row) { return row.text("name") == table.name(); })) {
            throw StorageError("not a pebpeb database: it has no table " + std::string(table.name()));
        }
    }
    return true;
}

void makeTables(Connection& connection) {
    // Another process may have made them while this one waited for the lock.
    if (!holdsOurTables(connection)) connection.runScript(creationScript());
}

/// SQLite does not wait for the lock that this change needs, and two first starts may want it at once.
void useWriteAheadLog(Connection& connection, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        try {
            connection.runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
            return;
        } catch (const Locked&) {
            if (std::chrono::steady_clock::now() > deadline) throw;
            std::this_thread::sleep_for(5ms);
        }
    }
}

Connection openWriter(const std::filesystem::path& file, std::chrono::milliseconds patience) try {
    // SQLite would open a temporary database for the one, and write over the other.
    if (file.empty()) throw StorageError("no file is named");
    if (std::error_code missing; file_size(file, missing) == 1) throw StorageError("file is not a database");

    Connection connection(file, patience);
    const bool ready = holdsOurTables(connection);
    useWriteAheadLog(connection, patience);
    if (!ready) transact(connection, Transaction::Kind::Write, makeTables);
    return connection;
} catch (const StorageError& error) {
    throw StorageError("cannot open \"" + file.string() + "\": " + error.what());
}

} // namespace

Database::Database(std::filesystem::path file, std::chrono::milliseconds patience)
    : file_(std::move(file)), patience_(patience), writer_(openWriter(file_, patience)) {}

void Database::read(const Work& work, const std::string& kind) {
    // No second connection can reach a database in memory.
    if (file_.native() == ":memory:") {
        const auto turn = awaitWriter();
        writer_.limitWork(mostWork);
        const AtEnd unlimited([&] { writer_.limitWork(std::numeric_limits<std::int64_t>::max()); });
        return transact(writer_, Transaction::Kind::Read, work);
    }
    const auto provedLong = [&] {
        const std::lock_guard lock(readersMutex_);
        return longKinds_.contains(kind);
    };
    if (kind.empty() || !provedLong()) {
        try {
            return readWithin(shortWork, work);
        } catch (const TooMuchWork&) {
            // Run again below, where a long work keeps no short one waiting. So would the next of its kind.
            const std::lock_guard lock(readersMutex_);
            if (longKinds_.size() == mostLongKinds) longKinds_.clear();
            if (!kind.empty()) longKinds_.insert(kind);
        }
    }
    // The server carries out only a few requests at once, so no more of them wait here than there are places: a
    // crowd of long loads is refused at once, and leaves the rest of the workers to the short ones.
    if (!longReaders_.take(patience_, mostLongReaders)) {
        throw Busy("the server is busy with other long loads: try again later");
    }
    const AtEnd giveBack([&] { longReaders_.give(); });
    readWithin(mostWork, work);
}

void Database::readWithin(std::int64_t work, const Work& reading) {
    if (!readers_.take(patience_)) throw Busy("the server is busy with other loads: try again later");
    const AtEnd giveBack([&] { readers_.give(); });
    Connection reader = borrowReader();
    // However the work ends, its transaction has ended, and the reader is as good as new.
    const AtEnd keep([&] { returnReader(std::move(reader)); });
    reader.limitWork(work);
    transact(reader, Transaction::Kind::Read, reading);
}

void Database::write(const Work& work) {
    transactOnWriter(Transaction::Kind::Write, work);
}

wire::Rows Database::runScript(const std::string& script) {
    const auto turn = awaitWriter();
    return writer_.runScript(script);
}

std::unique_lock<std::timed_mutex> Database::awaitWriter() {
    // Without a limit, saves would queue up behind a lock and be carried out long after their senders gave up.
    std::unique_lock turn(writerMutex_, patience_);
    if (!turn) throw Locked("database is locked");
    return turn;
}

void Database::transactOnWriter(Transaction::Kind kind, const Work& work) {
    const auto turn = awaitWriter();
    transact(writer_, kind, work);
}

Connection Database::borrowReader() {
    if (const std::lock_guard lock(readersMutex_); !idleReaders_.empty()) {
        Connection reader = std::move(idleReaders_.back());
        idleReaders_.pop_back();
        return reader;
    }
    Connection reader(file_, patience_);
    // Whatever a load sorts or gathers is small, since the orders and offsets that it may ask for are, and it need not
    // go to a file. The page cache is SQLite's usual one, set here so that no build of it can make it larger.
    reader.runScript("PRAGMA temp_store = MEMORY; PRAGMA cache_size = -2048");
    return reader;
}

void Database::returnReader(Connection reader) {
    const std::lock_guard lock(readersMutex_);
    idleReaders_.push_back(std::move(reader));
}

} // namespace pebpeb::server
