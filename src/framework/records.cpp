/*
 * Converts rows of the back end into typed records, and the maps and slots of those records back
 * into JSON text. For accounts, players, customs and missions, a `Reader` goes through the columns
 * and keeps one flag: a bad value is replaced by a harmless one, reading goes on, and the whole
 * record is refused at the end. The `toJson` functions write the same shapes that the `Reader`
 * accepts.
 */
#include "framework/records.h"

#include "wire/decimal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace pebpeb {
namespace {

using Json = nlohmann::ordered_json;

/// Leaves room for the game's arithmetic in a `Number`.
template <class Number>
constexpr std::int64_t largest = sizeof(Number) < sizeof(std::int64_t) ? 1'000'000'000 : 1'000'000'000'000'000;

/// Fills a record column by column, and remembers whether anything was amiss.
class Reader {
public:
    explicit Reader(const wire::Row& row) : row_(row) {}

    template <class Record>
    std::optional<Record> ifSound(Record record) const {
        // The flag is final by now: the caller's argument, with all its column reads, is evaluated
        // before this body runs.
        return sound_ ? std::optional{std::move(record)} : std::nullopt;
    }

    std::string text(std::string_view column) {
        const auto found = row_.text(column);
        sound_ &= found.has_value();
        return found.value_or("");
    }

    template <class Number = std::int64_t>
    Number number(std::string_view column) {
        return checked<Number>(row_.number(column));
    }

    Customs::Levels levels(std::string_view column) {
        Customs::Levels levels;
        for (const auto& [key, level] : entries(column)) levels[key] = numberIn<int>(level);
        return levels;
    }

    Customs::Slots slots(std::string_view column) {
        const Json list = json(column);
        Customs::Slots slots{};
        // An empty object passes too, because that is what `json` returns for an empty column.
        sound_ &= list.is_array() || list.empty();
        for (std::size_t i = 0; sound_ && i < std::min(list.size(), slots.size()); ++i) {
            // A null leaves the slot at 0, as does a list that is too short, and entries past the
            // third are ignored: [4,null] becomes 4, 0, 0.
            if (!list[i].is_null()) slots[i] = numberIn<int>(list[i]);
        }
        return slots;
    }

    Missions::Open missions(std::string_view column) {
        Missions::Open missions;
        for (const auto& [key, pair] : entries(column)) {
            // Checked before the indexing below, which is not valid on a shorter list or another
            // type. The entry "5":[12,1] opens mission 5 with progress 12 and ease step 1.
            sound_ &= pair.is_array() && pair.size() >= 2;
            if (sound_) missions[key] = {numberIn<std::int64_t>(pair[0]), numberIn<int>(pair[1])};
        }
        return missions;
    }

private:
    template <class Number>
    Number checked(std::optional<std::int64_t> number) {
        // An `int` may reach 1,000,000,000 either way, so the sum of two still fits in 32 bits.
        const bool fits = number && *number >= -largest<Number> && *number <= largest<Number>;
        sound_ &= fits;
        return fits ? static_cast<Number>(*number) : 0;
    }

    /// Older rows hold some numbers as text.
    template <class Number>
    Number numberIn(const Json& value) {
        if (value.is_string()) return checked<Number>(wire::parseInteger(value.get_ref<const std::string&>()));
        // The range is tested as a double first, because converting a huge floating-point value to
        // an integer is undefined. A fraction is cut off, so 2.7 reads as 2.
        const bool fits = value.is_number() && std::abs(value.get<double>()) <= largest<std::int64_t>;
        return checked<Number>(fits ? std::optional{value.get<std::int64_t>()} : std::nullopt);
    }

    Json json(std::string_view column) {
        // No record is deeper than a list within an object, and another player's row may be nested without end.
        const auto shallow = [this](int depth, Json::parse_event_t, const Json&) { return sound_ &= depth <= 2; };
        const std::string content = text(column);
        // Text that is not JSON yields a discarded value instead of an exception, and the next
        // check turns that into an unsound record.
        Json value = content.empty() ? Json::object() : Json::parse(content, shallow, /*allow_exceptions=*/false);
        sound_ &= value.is_structured();
        // Once anything has gone wrong, callers get an empty object and can loop over it without a
        // check of their own.
        return sound_ ? value : Json::object();
    }

    /// The members of an object whose keys are numbers. An empty one may be written as an empty list.
    std::vector<std::pair<int, Json>> entries(std::string_view column) {
        // Needs a name: `items()` only refers to the object, and a temporary would be gone before
        // the loop starts.
        const Json object = json(column);
        sound_ &= object.is_object() || object.empty();
        std::vector<std::pair<int, Json>> members;
        for (const auto& [key, value] : object.items())
            members.emplace_back(checked<int>(wire::parseInteger(key)), value);
        return members;
    }

    // Held by reference, so the row must outlive the reader.
    const wire::Row& row_;
    bool sound_ = true;
};

} // namespace

std::optional<std::int64_t> readNumber(const wire::Row& row, std::string_view column) {
    // Uses a reader of its own, so a missing optional column such as `rank` or `created` does not
    // spoil the record being read by the caller.
    Reader read{row};
    return read.ifSound(read.number(column));
}

std::optional<Account> Account::from(const wire::Row& row) {
    Reader read{row};
    // `oudid` and `rank` may be missing without harm; the id, the name and the scores may not.
    Account account{.id = read.number("id"),
                    .oudid = row.text("oudid").value_or(""),
                    .name = read.text("name"),
                    .rank = readNumber(row, "rank")};
    for (int level = 1; level <= std::ssize(account.scores); ++level) {
        // Level 2, for example, reads lv2score, lv2scoreday and lv2modifiedday.
        const std::string prefix = "lv" + std::to_string(level);
        account.at(level) = {read.number(prefix + "score"), read.number(prefix + "scoreday"),
                             read.number(prefix + "modifiedday")};
    }
    // Real accounts have positive ids, so a row with 0 or less is refused even if its columns are
    // readable.
    return account.id > 0 ? read.ifSound(std::move(account)) : std::nullopt;
}

std::optional<Player> Player::from(const wire::Row& row) {
    Reader read{row};
    return read.ifSound(Player{
        .id = read.number("id"),
        .play = read.number("play"),
        .stock = read.number("stock"),
        .timebase = read.number("timebase"),
        .diamond = read.number("diamond"),
        .login = read.number("login"),
        .logincount = read.number("logincount"),
        .device = read.number("device"),
        .ui = read.text("ui"),
        .country = read.text("country"),
        .ver = read.text("ver"),
        .created = readNumber(row, "created").value_or(0),
        .modified = readNumber(row, "modified").value_or(0),
    });
}

std::optional<Customs> Customs::from(const wire::Row& row) {
    Reader read{row};
    return read.ifSound(Customs{
        .id = read.number("id"),
        .equiplv = read.number<int>("equiplv"),
        .equip = read.levels("equip"),
        .equipset = read.slots("equipset"),
        .itemlv = read.number<int>("itemlv"),
        .item = read.levels("item"),
        .itemset = read.slots("itemset"),
    });
}

std::optional<Missions> Missions::from(const wire::Row& row) {
    Reader read{row};
    return read.ifSound(Missions{read.number("id"), read.missions("data"), read.number<int>("next")});
}

int getSLV(const Missions& missions) {
    // Only positive mission numbers count as open, since numbering starts at 1.
    const auto open = std::ranges::count_if(missions.data, [](const auto& entry) { return entry.first > 0; });
    // With `next` at 10, missions 1 to 9 were handed out; if three are open, the level is 6. The
    // lower bound covers a row that lists more open missions than were handed out.
    return std::max(0, missions.next - 1 - static_cast<int>(open));
}

AppMaster AppMaster::from(const wire::Row& row, const std::string& deviceCase) {
    // The store case is a suffix of the column names. Missing columns become empty texts, so this
    // never refuses a row.
    return {row.text("ver" + deviceCase).value_or(""), row.text("url" + deviceCase).value_or("")};
}

std::string toJson(const Customs::Levels& levels) {
    Json object = Json::object();
    // JSON keys must be text: entry 3 at level 2 becomes {"3":2}.
    for (const auto& [number, level] : levels) object[std::to_string(number)] = level;
    return object.dump();
}

std::string toJson(const Customs::Slots& slots) {
    return Json(slots).dump();
}

std::string toJson(const Missions::Open& missions) {
    Json object = Json::object();
    // Writes progress before ease step, the order in which `Reader::missions` takes them apart.
    for (const auto& [number, open] : missions) object[std::to_string(number)] = {open.progress, open.easeStep};
    return object.dump();
}

} // namespace pebpeb
