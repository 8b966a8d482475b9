#pragma once

#include "server/storage/statements.h"

#include <optional>

namespace pebpeb::server {

/// One table as a connection sees it.
class TableRows {
public:
    TableRows(Connection& connection, wire::Table table) : connection_(connection), schema_(schemaOf(table)) {}

    const TableSchema& schema() const { return schema_; }

    /// Another table, as the same connection sees it.
    TableRows other(wire::Table table) const { return {connection_, table}; }

    wire::Rows select(const Selection& selection) const;
    std::optional<wire::Row> first(wire::Filter filter, wire::Order order = {}) const;
    std::int64_t count(const wire::Filter& filter) const;

    /// Gives the id of the new row.
    std::int64_t insert(const wire::Values& values);
    void update(std::int64_t id, const wire::Values& values);

private:
    Connection& connection_;
    const TableSchema& schema_;
};

wire::Filter equalTo(const wire::Value& value);
wire::Filter greaterThan(const wire::Value& value);
wire::Filter atMost(const wire::Value& value);
wire::Filter allOf(std::vector<wire::Filter> parts);

} // namespace pebpeb::server
