#pragma once

#include "server/message.h"
#include "server/write_budget.h"
#include "wire/answer.h"
#include "wire/request.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace pebpeb::server {

class Database;

/// Gives the Unix time in seconds.
using Clock = std::function<std::int64_t()>;

std::int64_t systemTime();

/// The whole back end apart from its sockets. Once its routes are added, any number of threads may call it at once.
class Service {
public:
    using Handler = std::function<Response(const Request&)>;

    /// Opens the database, or makes it; ":memory:" names one that ends with the service. Throws StorageError.
    /// `patience` is how long a save waits for a lock, and lies well within the time that the game waits for an answer.
    /// All answers share `answerRoom` bytes until they are sent. The saves from one address may grow the database
    /// within `budget`.
    explicit Service(const std::filesystem::path& database, Clock clock = systemTime,
                     std::chrono::milliseconds patience = std::chrono::seconds(3),
                     std::size_t answerRoom = roomForAnswers, WriteBudget budget = {});
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    ~Service();

    /// The status is 200 only for a request that was carried out and committed. Any other comes with one line that
    /// says why. The answer holds its share of the room until it ends.
    Response handle(const Request& request);

    /// Lets the handler answer requests with the method for the path and, if that ends in "/", for all beneath it.
    void route(std::string method, std::string path, Handler handler);

    /// The rows that a client would get for the load. Long ones hold the room's share until it ends.
    wire::Rows load(const wire::Load& load, AnswerRoom::Share* room = nullptr);

    /// Runs statements as an operator would in the sqlite3 shell, and gives their rows. Throws StorageError.
    wire::Rows sql(const std::string& statements);

private:
    Response refusalOrAnswer(const Request& request);
    Response dispatch(const Request& request);
    Response answerGame(const Request& request);

    Response answer(const wire::Load& request);
    Response answer(const wire::Save& request, std::string_view peer);
    Response answer(const wire::Rankfb& request);
    Response answer(const wire::Count& request);
    Response answer(const wire::GetTime& request);

    std::unique_ptr<Database> database_;
    Clock clock_;
    AnswerRoom answers_;
    Budgets budgets_;
    std::map<std::string, std::map<std::string, Handler>, std::less<>> routes_; ///< By path, then by method.
};

} // namespace pebpeb::server
