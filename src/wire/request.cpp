/*
 * Turns a request into the text of its POST body. The variant's alternative picks a `fieldsOf`
 * overload, which joins `name@value` fields with `&`; a save's columns share one such field,
 * parted by `;`. `bodyOf` then escapes the whole, so a column for which `travelsEscaped` holds is
 * escaped twice, and the reader must undo both layers in turn.
 */
#include "wire/request.h"

#include "wire/escape.h"

#include <fmt/core.h>

namespace pebpeb::wire {
namespace {

std::string_view typeWord(LoadType type) {
    if (type == LoadType::first) return "first";
    return type == LoadType::all ? "all" : "count";
}

std::string orderText(const Order& order) {
    return order.column + (order.descending ? " DESC" : " ASC");
}

std::string valueText(Table table, const Value& value) {
    if (travelsEscaped(table, value.column)) return escape(value.text);

    // The other columns have no way to carry a separator, and one left in would start another value or field.
    std::string text = value.text;
    // `a;b&c` is sent as `abc`: the characters are lost for good, not encoded.
    std::erase_if(text, [](char c) { return c == ';' || c == '&'; });
    return text;
}

std::string valuesText(const Save& save) {
    std::string text;
    for (const Value& value : save.values) {
        // Each value adds at least its `=`, so the text is empty only before the first one. Two
        // values give `play=4;stock=2`.
        if (!text.empty()) text += ';';
        text += value.column + '=' + valueText(save.table, value);
    }
    return text;
}

std::string fieldsOf(const Load& load) {
    return fmt::format("type@{}&findCase@load&table@{}&key@{}&limit@{}&offset@{}&order@{}", typeWord(load.type),
                       tableName(load.table), load.where.text, load.limit, load.offset, orderText(load.order));
}

std::string fieldsOf(const Save& save) {
    // Without an id the key still travels, as a bare `id` and `=` with nothing after it. fmt
    // writes `autoTime` as `true` or `false`.
    return fmt::format("findCase@save&table@{}&key@`id`={}&values@{}&autoTime@{}", tableName(save.table),
                       save.id ? std::to_string(*save.id) : "", valuesText(save), save.autoTime);
}

std::string fieldsOf(const Rankfb& rankfb) {
    return fmt::format("type@all&findCase@rankfb&table@{}&key@{}&val@{}&timefield@{}&time@{}&limit@{}&order@{}",
                       tableName(rankfb.table), rankfb.key, rankfb.val, rankfb.timefield, rankfb.time, rankfb.limit,
                       orderText(rankfb.order));
}

std::string fieldsOf(const Count& count) {
    return fmt::format("type@all&findCase@count&table@{}", tableName(count.table));
}

std::string fieldsOf(const GetTime&) {
    return "getTime";
}

} // namespace

// For level 2 with `since` 500 this ranks `lv2scoreday`, dated by `lv2modifiedday` after 500;
// without `since` it ranks `lv2score`, dated by `modified` after 0.
Rankfb rankAround(const Board& board, std::int64_t score, std::int64_t limit) {
    return {.key = board.scoreColumn(),
            .val = score,
            .timefield = board.timeColumn(),
            .time = board.since.value_or(0),
            .limit = limit,
            .order = descending(board.scoreColumn())};
}

std::string payloadOf(const BackendRequest& request) {
    // The overload is chosen at compile time, so a new alternative of the variant needs its own
    // `fieldsOf`.
    return std::visit([](const auto& kind) { return fieldsOf(kind); }, request);
}

std::string bodyOf(const BackendRequest& request) {
    return escape(payloadOf(request));
}

} // namespace pebpeb::wire
