#include "server/storage/database.h"

#include "server/errors.h"
#include "server/storage/statements.h"

#include <algorithm>
#include <thread>

namespace pebpeb::server {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t mostIdleReaders = 16;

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

void Database::read(const Work& work) {
    // No second connection can reach a database in memory.
    if (file_.native() == ":memory:") return transactOnWriter(Transaction::Kind::Read, work);

    Connection reader = borrowReader();
    transact(reader, Transaction::Kind::Read, work);
    returnReader(std::move(reader));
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
    return {file_, patience_};
}

void Database::returnReader(Connection reader) {
    const std::lock_guard lock(readersMutex_);
    if (idleReaders_.size() < mostIdleReaders) idleReaders_.push_back(std::move(reader));
}

} // namespace pebpeb::server
