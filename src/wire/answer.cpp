/*
 * Turns the text of answers into rows and numbers, and rows back into text. Parsing goes through
 * `parseQuietly` and `rowFrom`, which report bad input by an empty result and not by an exception.
 * Writing appends straight to one string, and leaves to the JSON library just the texts that need
 * escapes. `formattedLengthAtMost` mirrors `appendRow`, so a change to the written form must be
 * made in both.
 */
#include "wire/answer.h"

#include "wire/decimal.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace pebpeb::wire {
namespace {

using Json = nlohmann::json;

// Malformed text gives a discarded value, which is neither an object nor an array, so the callers'
// type checks refuse it too.
Json parseQuietly(std::string_view text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

std::optional<Row> rowFrom(const Json& object) {
    if (!object.is_object()) return std::nullopt;
    Row row;
    for (const auto& [column, value] : object.items()) {
        // One value that is not a string, such as a bare 5 or null, refuses the whole row.
        if (!value.is_string()) return std::nullopt;
        row.add(column, value.get<std::string>());
    }
    return row;
}

// Looks at the sign and not the value, so "-0" is refused as well.
std::optional<std::int64_t> parseUnsigned(std::string_view text) {
    return text.starts_with('-') ? std::nullopt : parseInteger(text);
}

void appendString(std::string& json, const std::string& text) {
    // Nearly every text is a column's name or a number, which need no writer.
    if (std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; })) {
        json.append("\"").append(text).append("\"");
    } else {
        // The `replace` handler matters: with the default one, a text that is not valid UTF-8
        // would make `dump` throw.
        json += Json(text).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
    }
}

void appendRow(std::string& json, const Row& row) {
    json += '{';
    for (const Row::Cell& cell : row.cells()) {
        // A cell ends with a quote, so the last character is "{" only before the first cell.
        if (json.back() != '{') json += ',';
        appendString(json, cell.column);
        json += ':';
        appendString(json, cell.text);
    }
    json += '}';
}

std::size_t quotedLengthAtMost(std::string_view text) {
    std::size_t length = 2;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A control character may become "\u0000", and a byte that starts no character the replacement, of 3 bytes.
        length += byte < ' ' ? 6 : byte >= 0x80 ? 3 : c == '"' || c == '\\' ? 2 : 1;
    }
    return length;
}

} // namespace

std::optional<std::string> Row::text(std::string_view column) const {
    const auto found = std::ranges::find(cells_, column, &Cell::column);
    if (found == cells_.end()) return std::nullopt;
    return found->text;
}

std::optional<std::int64_t> Row::number(std::string_view column) const {
    // A missing column becomes an empty text, which is no number, so both cases give nothing.
    return parseInteger(text(column).value_or(""));
}

std::optional<Row> parseRow(std::string_view answer) {
    return rowFrom(parseQuietly(answer));
}

std::optional<Rows> parseRows(std::string_view answer) {
    // `noData` is not JSON and would be refused below, so it is tested first.
    if (answer == noData) return Rows{};
    const Json array = parseQuietly(answer);
    if (!array.is_array()) return std::nullopt;

    Rows rows;
    for (const Json& object : array) {
        std::optional<Row> row = rowFrom(object);
        // One bad row refuses the answer; the rows before it are not handed out.
        if (!row) return std::nullopt;
        rows.push_back(std::move(*row));
    }
    return rows;
}

std::optional<std::int64_t> parseCount(std::string_view answer) {
    return answer == noData ? 0 : parseUnsigned(answer);
}

std::optional<std::int64_t> parseTime(std::string_view answer) {
    return parseUnsigned(answer);
}

std::string formatRow(const Row& row) {
    std::string json;
    appendRow(json, row);
    return json;
}

std::string formatRows(const Rows& rows) {
    if (rows.empty()) return std::string(noData);
    std::string json;
    for (const Row& row : rows) {
        json += json.empty() ? '[' : ',';
        appendRow(json, row);
    }
    return json + ']';
}

std::size_t formattedLengthAtMost(const Row& row) {
    std::size_t length = 2;
    for (const Row::Cell& cell : row.cells()) {
        // The 2 stands for the colon and a comma, though the first cell has no comma. A row of id
        // "7" counts 2 + 4 + 3 + 2 = 11, and {"id":"7"} takes 10.
        length += quotedLengthAtMost(cell.column) + quotedLengthAtMost(cell.text) + 2;
    }
    return length;
}

bool isJson(std::string_view text) {
    // The reader would take a zero byte for the end of the text.
    return text.find('\0') == std::string_view::npos && Json::accept(text);
}

} // namespace pebpeb::wire
