#pragma once

#include "wire/answer.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace pebpeb::server {

/// One statement, and the values for its question marks.
struct Sql {
    std::string text;
    std::vector<std::variant<std::int64_t, std::string>> values;
};

/// An open SQLite database, for one thread at a time. Every failure is thrown as a StorageError.
class Connection {
public:
    /// `patience` is how long a statement waits for another connection's lock.
    Connection(const std::filesystem::path& file, std::chrono::milliseconds patience);
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    ~Connection();

    /// Sees each row as it is read, and may throw to end the reading.
    using RowCheck = std::function<void(const wire::Row&)>;

    /// Runs one statement, which is kept compiled for the next time.
    wire::Rows run(const Sql& sql, const RowCheck& check = {});

    /// Runs any number of statements, and gives the rows of them all.
    wire::Rows runScript(const std::string& script);

    /// Ends the transaction without its changes, unless a failure has already done so.
    void rollBack() noexcept;

    /// The statements run from now on may together do this much work, and are ended with TooMuchWork past it. Work
    /// counts the steps of SQLite's machine, and each page of the database that it fetches as `stepsPerPage` steps,
    /// so that a scan of long rows weighs what it costs.
    void limitWork(std::int64_t work);

    /// A fetch from the page cache costs about as much as this many steps, and it copies up to a whole page.
    static constexpr std::int64_t stepsPerPage = 50;

private:
    struct Release {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    Statement compile(const char* text, const char** rest = nullptr);
    sqlite3_stmt* compiled(const std::string& text);
    void collect(sqlite3_stmt* statement, wire::Rows& rows, const RowCheck& check = {});
    void expectOk(int result) const;

    struct Meter;

    std::unique_ptr<sqlite3, Release> handle_;
    std::unique_ptr<Meter> meter_; ///< Stays where it is when the connection moves, since SQLite calls it there.
    std::unordered_map<std::string, Statement> statements_;
};

/// Whatever is not committed by the end of the scope is undone.
class Transaction {
public:
    enum class Kind { Read, Write };

    Transaction(Connection& connection, Kind kind);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction() { connection_.rollBack(); }

    void commit();

private:
    Connection& connection_;
};

} // namespace pebpeb::server
