#include "server/storage/rows.h"

namespace pebpeb::server {

wire::Rows TableRows::select(const Selection& selection) const {
    return connection_.run(selectRows(schema_, selection));
}

std::optional<wire::Row> TableRows::first(wire::Filter filter, wire::Order order) const {
    wire::Rows rows = select({std::move(filter), std::move(order)});
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

std::int64_t TableRows::count(const wire::Filter& filter) const {
    return connection_.run(countRows(schema_, filter)).at(0).number("count").value();
}

void TableRows::insert(const wire::Values& values) {
    connection_.run(insertRow(schema_, values));
}

void TableRows::update(std::int64_t id, const wire::Values& values) {
    if (!values.empty()) connection_.run(updateRow(schema_, id, values));
}

wire::Filter equalTo(const wire::Value& value) {
    return {.kind = wire::Filter::Kind::Equal, .column = value.column, .value = value.text};
}

wire::Filter greaterThan(const wire::Value& value) {
    return {.kind = wire::Filter::Kind::Greater, .column = value.column, .value = value.text};
}

wire::Filter atMost(const wire::Value& value) {
    return {.kind = wire::Filter::Kind::AtMost, .column = value.column, .value = value.text};
}

wire::Filter allOf(std::vector<wire::Filter> parts) {
    return {.kind = wire::Filter::Kind::All, .parts = std::move(parts)};
}

} // namespace pebpeb::server
