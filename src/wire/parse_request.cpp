/*
 * Turns the body of a request into one of the typed requests, or throws `BadRequest`.
 * `parseRequest` undoes the escapes of the whole body, and `Fields` splits the result into pairs
 * of a name and a value. `takeRequest` then picks the kind and table and hands over to the
 * function for that kind, which takes its fields out one by one. What is left at the end is an
 * unknown field and is refused, so a new field must be taken somewhere before requests may carry
 * it.
 */
#include "wire/parse_request.h"

#include "wire/decimal.h"
#include "wire/escape.h"

#include <algorithm>

namespace pebpeb::wire {
namespace {

/// More than any kind has fields or any table has columns.
constexpr std::size_t mostPairs = 32;

// Both are views into the text that was split, which must outlive the pair.
struct Pair {
    std::string_view name;
    std::string_view value;
};

/// Splits "a=1;b=2" and the like. A value may hold the sign again.
std::vector<Pair> splitPairs(std::string_view text, char separator, char sign) {
    std::vector<Pair> pairs;
    for (std::size_t start = 0; start < text.size();) {
        // For "a=1;b=2" the first item is "a=1" and start becomes 4. No separator follows, so the
        // second item runs to the end and start becomes 8, past the size of 7. A single separator
        // at the very end is accepted, but an empty item in between is refused for want of a sign.
        const std::string_view item = text.substr(start, text.find(separator, start) - start);
        start += item.size() + 1;

        const std::size_t signAt = item.find(sign);
        if (signAt == std::string_view::npos) throw BadRequest(std::string("no ") + sign + " in", item);
        const std::string_view name = item.substr(0, signAt);
        // Names must be unique, or `take` would find the first and leave the second to be called
        // unknown.
        if (std::ranges::count(pairs, name, &Pair::name) > 0) throw BadRequest("given twice", name);
        // Tested before the push, so 32 pairs pass and the next one is refused.
        if (pairs.size() == mostPairs) throw BadRequest("too many fields or values");
        pairs.push_back({name, item.substr(signAt + 1)});
    }
    return pairs;
}

std::string unescaped(std::string_view text) {
    std::optional<std::string> plain = unescape(text);
    if (!plain) throw BadRequest("malformed escape in", text);
    return std::move(*plain);
}

std::int64_t numberFrom(std::string_view text) {
    const std::optional<std::int64_t> number = parseInteger(text);
    if (!number) throw BadRequest("not a whole number of 64 bits", text);
    return *number;
}

/// The fields of a payload. Each is taken once, so that those left over can be refused.
class Fields {
public:
    explicit Fields(std::string_view payload) : pairs_(splitPairs(payload, '&', '@')) {}

    std::string_view take(std::string_view name) {
        const auto found = std::ranges::find(pairs_, name, &Pair::name);
        if (found == pairs_.end()) throw BadRequest("missing field", name);
        // The value is copied out before the erase ends the pair's life. It views the payload and
        // not `pairs_`, so it stays good afterwards.
        const std::string_view value = found->value;
        pairs_.erase(found);
        return value;
    }

    void expectNoMore() const {
        if (!pairs_.empty()) throw BadRequest("unknown field", pairs_.front().name);
    }

private:
    std::vector<Pair> pairs_;
};

Table tableFrom(std::string_view name) {
    const std::optional<Table> table = findTable(name);
    if (!table) throw BadRequest("unknown table", name);
    return *table;
}

LoadType typeFrom(std::string_view word) {
    if (word == "first") return LoadType::first;
    if (word == "all") return LoadType::all;
    if (word == "count") return LoadType::count;
    throw BadRequest("unknown type", word);
}

// These kinds know no other type, yet the field must be present, and it must be taken or
// `expectNoMore` would refuse it.
void expectTypeAll(Fields& fields) {
    const std::string_view type = fields.take("type");
    if (type != "all") throw BadRequest("unknown type", type);
}

Order orderFrom(std::string_view text) {
    // Without a space this is the whole length, so the direction is empty and is refused below.
    const std::size_t space = std::min(text.find(' '), text.size());
    const std::string_view direction = text.substr(space);
    if (direction != " ASC" && direction != " DESC") throw BadRequest("malformed order", text);

    std::string_view column = text.substr(0, space);
    // "`score` DESC" gives the column score, descending. A bare pair of backquotes has nothing
    // inside and is left as it is.
    if (column.size() > 2 && column.starts_with('`') && column.ends_with('`')) {
        column = column.substr(1, column.size() - 2);
    }
    return {std::string(column), direction == " DESC"};
}

std::optional<std::int64_t> idFrom(std::string_view key) {
    const std::size_t sign = key.find('=');
    const std::string_view column = key.substr(0, sign);
    if (sign == std::string_view::npos || (column != "`id`" && column != "id")) {
        throw BadRequest("a save is keyed by id, not by", key);
    }
    const std::string_view id = key.substr(sign + 1);
    // "`id`=12" gives 12, while "`id`=" is valid and gives no id.
    return id.empty() ? std::nullopt : std::optional(numberFrom(id));
}

Values valuesFrom(Table table, std::string_view text) {
    Values values;
    for (const auto& [column, value] : splitPairs(text, ';', '=')) {
        // Some columns carry a second layer of escapes beneath that of the body. It is undone
        // after the split, so that a ";" inside such a value does not cut it in two.
        values.emplace_back(std::string(column), travelsEscaped(table, column) ? unescaped(value) : std::string(value));
    }
    return values;
}

bool flagFrom(std::string_view word) {
    // The words are matched exactly; "1" or "True" is refused.
    if (word != "true" && word != "false") throw BadRequest("neither true nor false", word);
    return word == "true";
}

Load takeLoad(Table table, Fields& fields) {
    // Fields are taken in this order, so it decides which of several faults the sender is told of.
    Load load{.table = table, .type = typeFrom(fields.take("type"))};
    load.where.text = fields.take("key");
    load.limit = numberFrom(fields.take("limit"));
    load.offset = numberFrom(fields.take("offset"));
    load.order = orderFrom(fields.take("order"));
    return load;
}

Save takeSave(Table table, Fields& fields) {
    Save save{.table = table, .id = idFrom(fields.take("key"))};
    save.values = valuesFrom(table, fields.take("values"));
    save.autoTime = flagFrom(fields.take("autoTime"));
    return save;
}

Rankfb takeRankfb(Table table, Fields& fields) {
    expectTypeAll(fields);
    Rankfb rankfb{.table = table};
    rankfb.key = fields.take("key");
    rankfb.val = numberFrom(fields.take("val"));
    rankfb.timefield = fields.take("timefield");
    rankfb.time = numberFrom(fields.take("time"));
    rankfb.limit = numberFrom(fields.take("limit"));
    rankfb.order = orderFrom(fields.take("order"));
    return rankfb;
}

BackendRequest takeRequest(Fields& fields) {
    const std::string_view kind = fields.take("findCase");
    // The table is looked up before the kind is checked, so a request with both wrong is refused
    // for its table.
    const Table table = tableFrom(fields.take("table"));
    if (kind == "load") return takeLoad(table, fields);
    if (kind == "save") return takeSave(table, fields);
    if (kind == "rankfb") return takeRankfb(table, fields);
    if (kind != "count") throw BadRequest("unknown kind", kind);
    expectTypeAll(fields);
    return Count{table};
}

} // namespace

BackendRequest parseRequest(std::string_view body) {
    // `fields` holds views into this string, so it must stay alive until the request is built.
    const std::string payload = unescaped(body);
    // This payload has no fields, and splitting it would fail for want of an "@".
    if (payload == "getTime") return GetTime{};

    Fields fields(payload);
    BackendRequest request = takeRequest(fields);
    // Must come after `takeRequest`, since before it every field is still there.
    fields.expectNoMore();
    return request;
}

} // namespace pebpeb::wire
