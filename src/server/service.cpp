/*
 * Takes a request to its handler and turns whatever comes of it, an answer or an exception, into a
 * response. The handler is found by path and then by method. A request from the game is parsed
 * into one of several kinds, each with its own overload of `answer`. Reads go through readFrom,
 * while a save is checked and then carried out in one write together with the accounting of its
 * size. Before a response leaves, its body is measured against the room that all answers share.
 */
#include "server/service.h"

#include "server/checks.h"
#include "server/errors.h"
#include "server/pages/pages.h"
#include "server/ranking.h"
#include "server/saving.h"
#include "server/storage/database.h"
#include "wire/parse_request.h"

#include <algorithm>

namespace pebpeb::server {
namespace {

Response refusal(int status, const std::string& reason) {
    return {status, reason + '\n'};
}

// A route that ends in a slash covers all below it: "/a/" covers "/a/b" but not "/a", while "/a"
// covers itself alone.
bool covers(std::string_view route, std::string_view path) {
    return route.ends_with('/') ? path.starts_with(route) : path == route;
}

/// What `query` finds in the table at one moment.
template <class Query>
auto readFrom(Database& database, wire::Table table, const std::string& kind, Query query) {
    // The result is carried out of the callback through this variable, so a query must return a
    // type that can be made empty and then assigned.
    std::invoke_result_t<Query, const TableRows&> found{};
    database.read([&](Connection& connection) { found = query(TableRows(connection, table)); }, kind);
    return found;
}

std::string countText(Database& database, wire::Table table, const wire::Filter& filter) {
    const std::string kind = countRows(schemaOf(table), filter).text;
    return std::to_string(readFrom(database, table, kind, [&](const TableRows& rows) { return rows.count(filter); }));
}

/// The size of the database as the transaction sees it.
std::int64_t bytesIn(Connection& connection) {
    // The size moves in whole pages: with pages of 4096 bytes, a save that fits into pages already
    // there adds 0, and one that needs two more adds 8192.
    const wire::Rows size =
        connection.run({"SELECT page_count * page_size AS size FROM pragma_page_count, pragma_page_size"});
    return size.at(0).number("size").value();
}

} // namespace

std::int64_t systemTime() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

// The handlers made here keep `this`, so the service must stay at its address for as long as they
// can be called.
Service::Service(const std::filesystem::path& database, Clock clock, std::chrono::milliseconds patience,
                 std::size_t answerRoom, WriteBudget budget)
    : database_(std::make_unique<Database>(database, patience)), clock_(std::move(clock)),
      answers_(answerRoom, longAnswer), budgets_(budget) {
    for (const std::string_view endpoint : {wire::iosEndpoint, wire::googleEndpoint, wire::amazonEndpoint}) {
        route("POST", std::string(endpoint), [this](const Request& request) { return answerGame(request); });
    }
    addPages(*this);
}

// Defined here, where Database is a complete type, as the std::unique_ptr needs to destroy it.
Service::~Service() = default;

Response Service::handle(const Request& request) {
    Response response = refusalOrAnswer(request);
    // A load of rows brings the share that its query was given. An answer without one gets it
    // here, and is measured only once its body is complete.
    if (!response.room) response.room = std::make_shared<AnswerRoom::Share>(answers_);
    // A refusal is a line and is sent in any case, since a connection holds at most one answer.
    if (!response.room->growTo(response.body.size()) && response.status == status::ok) {
        return refusal(status::unavailable, "the server is busy with other answers: try again later");
    }
    return response;
}

// The first clause that matches wins, so the one for std::exception must stay last: further up, it
// would turn every refusal below it into an internal error. A new error type needs a clause above
// it to get a status of its own.
Response Service::refusalOrAnswer(const Request& request) {
    try {
        return dispatch(request);
    } catch (const wire::BadRequest& error) {
        return refusal(status::badRequest, error.what());
    } catch (const Forbidden& error) {
        return refusal(status::forbidden, error.what());
    } catch (const NotFound& error) {
        return refusal(status::notFound, error.what());
    } catch (const TooLarge& error) {
        return refusal(status::tooLarge, error.what());
    } catch (const TooMuchWork& error) {
        return refusal(status::tooLarge, error.what());
    } catch (const OverBudget& error) {
        return refusal(status::tooManyRequests, error.what());
    } catch (const Conflict& error) {
        return refusal(status::conflict, error.what());
    } catch (const Busy& error) {
        return refusal(status::unavailable, error.what());
    } catch (const StorageError& error) {
        return refusal(status::unavailable, error.what());
    } catch (const std::exception& error) {
        return refusal(status::internalError, error.what());
    }
}

// A second handler for the same path and method replaces the first.
void Service::route(std::string method, std::string path, Handler handler) {
    routes_[std::move(path)][std::move(method)] = std::move(handler);
}

// The share is only lent to the selection, so it must outlive this call.
wire::Rows Service::load(const wire::Load& load, AnswerRoom::Share* room) {
    Selection selection = checked(load);
    selection.room = room;
    const std::string kind = selectRows(schemaOf(load.table), selection).text;
    return readFrom(*database_, load.table, kind, [&](const TableRows& rows) { return rows.select(selection); });
}

// None of the checks that `load` makes are made here, and the statements are passed on as they
// stand.
wire::Rows Service::sql(const std::string& statements) {
    return database_->runScript(statements);
}

Response Service::dispatch(const Request& request) {
    if (request.body.size() > longestBody) return refusal(status::tooLarge, "the body is too long");
    // The first route that covers the path decides alone. If two routes overlap, the methods of
    // the other are not tried, and the request may be refused for its method.
    const auto methods =
        std::ranges::find_if(routes_, [&](const auto& route) { return covers(route.first, request.path()); });
    if (methods == routes_.end()) return refusal(status::notFound, "there is nothing at this path");
    const auto handler = methods->second.find(request.method);
    if (handler == methods->second.end()) return refusal(status::methodNotAllowed, "this path takes another method");
    return handler->second(request);
}

Response Service::answerGame(const Request& request) {
    return std::visit(
        [&](const auto& kind) {
            // The parameter is a const reference, so its decltype is one too, and a comparison
            // with plain wire::Save would never hold. Only a save needs the peer, whose budget it
            // spends.
            if constexpr (std::is_same_v<decltype(kind), const wire::Save&>)
                return answer(kind, request.peer);
            else
                return answer(kind);
        },
        wire::parseRequest(request.body));
}

Response Service::answer(const wire::Load& request) {
    if (request.type == wire::LoadType::count) {
        return {.body = countText(*database_, request.table, checked(request).filter)};
    }
    auto room = std::make_shared<AnswerRoom::Share>(answers_);
    const wire::Rows rows = load(request, room.get());
    // A `first` that finds nothing has no front row to format, so it is answered as an empty list.
    const bool single = request.type == wire::LoadType::first && !rows.empty();
    return {.body = single ? wire::formatRow(rows.front()) : wire::formatRows(rows), .room = std::move(room)};
}

Response Service::answer(const wire::Save& request, std::string_view peer) {
    // A save that fails its check throws here, before any write begins.
    check(request);
    std::string outcome;
    // The size is measured, before and after, only for a peer whose writes are counted.
    const bool counted = budgets_.counts(peer);
    database_->write([&](Connection& connection) {
        const std::int64_t before = counted ? bytesIn(connection) : 0;
        TableRows rows(connection, request.table);
        // The time is read when the write runs, not when the request came in, and the row's stamps
        // and the budget use the same value.
        const std::int64_t now = clock_();
        outcome = carryOut(rows, request, now);
        // Taken back with the save, when the address has no more to spend.
        if (counted) budgets_.spend(peer, bytesIn(connection) - before, now);
    });
    // This is reached only when the write has returned without throwing, so no save is reported as
    // done that was refused on the way.
    return {.body = outcome};
}

Response Service::answer(const wire::Rankfb& request) {
    check(request);
    // rankedRows makes up to four queries, so no single statement can serve as the kind, and a
    // label of the two columns stands for them. All of them run in one read, as the ranks counted
    // must fit the rows selected.
    return {.body =
                wire::formatRows(readFrom(*database_, request.table, "rankfb " + request.key + " " + request.timefield,
                                          [&](const TableRows& rows) { return rankedRows(rows, request); }))};
}

Response Service::answer(const wire::Count& request) {
    // The empty filter sets no condition, so the whole table is counted.
    return {.body = countText(*database_, request.table, {})};
}

Response Service::answer(const wire::GetTime&) {
    // This is the clock that also stamps saves, so a client can compare the answer with a row's
    // `modified`.
    return {.body = std::to_string(clock_())};
}

} // namespace pebpeb::server
