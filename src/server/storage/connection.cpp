/*
 * Runs SQL on one SQLite handle, hands back rows of text, and turns SQLite's result codes into
 * exceptions. A statement is compiled, has any values bound, and is stepped to its end by collect;
 * run keeps the compiled form for later, while runScript drops it after use. As SQLite steps, it
 * calls the meter, which interrupts a statement once the work since limitWork is past the limit. A
 * transaction sends its BEGIN and COMMIT down the same path, and rolls back at the end of its
 * scope if it is still open.
 */
#include "server/storage/connection.h"

#include "server/errors.h"

#include <sqlite3.h>

#include <limits>

namespace pebpeb::server {
namespace {

/// Filters come in endless shapes, so the compiled statements need a bound.
constexpr std::size_t mostStatements = 128;

/// How often SQLite lets the meter look at the work done.
constexpr int stepsPerLook = 100;

constexpr std::int64_t noLimit = std::numeric_limits<std::int64_t>::max();

/// Since the counts were last started again, when `restart` is true.
std::int64_t pagesFetched(sqlite3* handle, bool restart = false) {
    std::int64_t total = 0;
    for (const int kind : {SQLITE_DBSTATUS_CACHE_HIT, SQLITE_DBSTATUS_CACHE_MISS}) {
        int count = 0;
        int highest = 0;
        sqlite3_db_status(handle, kind, &count, &highest, restart ? 1 : 0);
        total += count;
    }
    return total;
}

int bindValue(sqlite3_stmt* statement, int place, std::int64_t number) {
    return sqlite3_bind_int64(statement, place, number);
}

int bindValue(sqlite3_stmt* statement, int place, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, since a kept statement stays bound to it after
    // the caller's string is gone.
    return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

wire::Row currentRow(sqlite3_stmt* statement) {
    wire::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The text is asked for before its length, because this call may convert the value, and
        // the length must be that of the converted text. A NULL becomes an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        const auto length = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
        row.add(sqlite3_column_name(statement, column), text ? std::string(text, length) : "");
    }
    return row;
}

} // namespace

struct Connection::Meter {
    sqlite3* handle = nullptr;
    std::int64_t limit = noLimit;
    std::int64_t steps = 0;
    bool exceeded = false;

    std::int64_t work() const { return steps + stepsPerPage * pagesFetched(handle); }

    // A result other than 0 makes SQLite end the statement with SQLITE_INTERRUPT, and `exceeded`
    // tells expectOk why. With a limit of 25,000, 24,900 steps and 2 pages make exactly 25,000 and
    // may go on; a third page makes 25,050 and ends it.
    static int look(void* meter) {
        auto& self = *static_cast<Meter*>(meter);
        self.steps += stepsPerLook;
        self.exceeded = self.work() > self.limit;
        return self.exceeded ? 1 : 0;
    }
};

void Connection::Release::operator()(sqlite3* handle) const {
    // SQLite refuses to close a handle that still has statements. The destructor releases them
    // first, because statements_ is declared after handle_.
    sqlite3_close(handle);
}

void Connection::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Connection::Connection(const std::filesystem::path& file, std::chrono::milliseconds patience) {
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
    // SQLite usually gives a handle even when the open fails. It is owned before the check, so
    // that it gets closed and expectOk can read the reason from it.
    handle_.reset(handle);
    expectOk(result);
    expectOk(sqlite3_busy_timeout(handle, static_cast<int>(patience.count())));
    meter_ = std::make_unique<Meter>(Meter{.handle = handle});
    sqlite3_progress_handler(handle, stepsPerLook, &Meter::look, meter_.get());
}

Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;
Connection::~Connection() = default;

wire::Rows Connection::run(const Sql& sql, const RowCheck& check) {
    sqlite3_stmt* statement = compiled(sql.text);
    int place = 0;
    for (const auto& value : sql.values) {
        expectOk(std::visit([&](const auto& content) { return bindValue(statement, ++place, content); }, value));
    }
    wire::Rows rows;
    collect(statement, rows, check);
    return rows;
}

wire::Rows Connection::runScript(const std::string& script) {
    wire::Rows rows;
    for (const char* rest = script.c_str(); *rest != '\0';) {
        // Each statement is compiled only after the one before it has run, so it may use a table
        // that one made. A stretch of only spaces or comments compiles to null and is skipped.
        if (const Statement statement = compile(rest, &rest)) collect(statement.get(), rows);
    }
    return rows;
}

void Connection::rollBack() noexcept {
    if (!sqlite3_get_autocommit(handle_.get())) sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Connection::limitWork(std::int64_t work) {
    // The page counts belong to the handle and the rest to the meter, so both start again. The
    // meter is overwritten in place, since SQLite holds its address.
    pagesFetched(handle_.get(), true);
    *meter_ = {.handle = handle_.get(), .limit = work};
}

Connection::Statement Connection::compile(const char* text, const char** rest) {
    sqlite3_stmt* statement = nullptr;
    expectOk(sqlite3_prepare_v2(handle_.get(), text, -1, &statement, rest));
    return Statement(statement);
}

sqlite3_stmt* Connection::compiled(const std::string& text) {
    if (const auto found = statements_.find(text); found != statements_.end()) return found->second.get();
    // Clearing ends every statement given out before, so a pointer from here must not be kept past
    // the next call.
    if (statements_.size() == mostStatements) statements_.clear();
    return statements_.emplace(text, compile(text.c_str())).first->second.get();
}

void Connection::collect(sqlite3_stmt* statement, wire::Rows& rows, const RowCheck& check) {
    // A statement that is left unfinished would keep its lock.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> rewind(statement, sqlite3_reset);
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        rows.push_back(currentRow(statement));
        if (check) check(rows.back());
    }
    if (result != SQLITE_DONE) expectOk(result);
}

void Connection::expectOk(int result) const {
    if (result == SQLITE_OK) return;
    if (result == SQLITE_INTERRUPT && meter_->exceeded) {
        throw TooMuchWork("the load would take more work than the server does for one request: narrow its filter");
    }
    const char* reason = sqlite3_errmsg(handle_.get());
    if (result == SQLITE_CONSTRAINT) throw Conflict(reason);
    if (result == SQLITE_BUSY) throw Locked(reason);
    throw StorageError(reason);
}

Transaction::Transaction(Connection& connection, Kind kind) : connection_(connection) {
    // A writer takes the lock before it reads, so no other process can come between its look and its change.
    connection_.run({kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN"});
}

void Transaction::commit() {
    connection_.run({"COMMIT"});
}

} // namespace pebpeb::server
