#pragma once

#include "server/service.h"
#include "server_rig/socket_client.h"

#include <gmock/gmock.h>

namespace pebpeb::server {

/// The rows on one line: cells apart by "|", rows by a space.
inline std::string lineOf(const wire::Rows& rows) {
    std::string line;
    for (const wire::Row& row : rows) {
        if (&row != &rows.front()) line += ' ';
        for (const wire::Row::Cell& cell : row.cells()) line += (&cell == &row.cells().front() ? "" : "|") + cell.text;
    }
    return line;
}

/// A service in memory, on a clock that the test sets.
struct BackEnd {
    std::int64_t now = 1000;
    Service service{":memory:", [this] { return now; }};

    /// The answer to a request that must succeed.
    std::string ask(const wire::BackendRequest& request) {
        const Response response = service.handle(posted(request));
        EXPECT_EQ(response.status, status::ok) << response.body;
        return response.body;
    }

    std::string save(wire::Table table, std::optional<std::int64_t> id, wire::Values values, bool autoTime = false) {
        return ask(wire::Save{table, id, std::move(values), autoTime});
    }

    /// The named columns of the rows that a request is answered with.
    std::string columns(const wire::BackendRequest& request, const std::vector<std::string>& names) {
        const wire::Rows answered = wire::parseRows(ask(request)).value();
        wire::Rows picked;
        for (const wire::Row& row : answered) {
            wire::Row& cells = picked.emplace_back();
            for (const std::string& name : names) cells.add(name, row.text(name).value());
        }
        return lineOf(picked);
    }

    std::string sql(const std::string& statements) { return lineOf(service.sql(statements)); }
};

inline constexpr std::nullopt_t newRow = std::nullopt;

} // namespace pebpeb::server
