#pragma once

#include "wire/answer.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

// The player's rows of the back end, in typed form. Each `from` gives nothing for a row that lacks a column or holds
// nonsense in one, and keeps numbers that no catalogue knows.
namespace pebpeb {

using AccountId = std::int64_t;
/// Whole seconds since 1970, by the server's clock.
using UnixTime = std::int64_t;

/// The most hearts that the bar holds.
inline constexpr int PLAYMAX = 5;
/// Seconds for one heart to refill.
inline constexpr UnixTime BASETIME = 900;
/// Seconds for which a day's best score counts.
inline constexpr UnixTime dayWindow = 86'400;
/// The proficiency that opens game levels 1, 2 and 3. The last also opens the rankings and score posting.
inline constexpr std::array slvList{0, 7, 20};

/// The whole number in a column, unless it is so large that sums of such numbers could overflow.
std::optional<std::int64_t> readNumber(const wire::Row& row, std::string_view column);

/// A `masters` row: an account, the player's own or another's.
struct Account {
    /// The records at one game level.
    struct Scores {
        std::int64_t score = 0;
        std::int64_t scoreday = 0;
        UnixTime modifiedday = 0;
    };

    static std::optional<Account> from(const wire::Row& row);

    /// `level` counts from 1.
    Scores& at(int level) { return scores.at(level - 1); }
    const Scores& at(int level) const { return scores.at(level - 1); }

    AccountId id = 0;
    std::string oudid;
    std::string name;
    std::array<Scores, 3> scores;
    /// The place in a ranking. Only the answer to a rankfb has one.
    std::optional<std::int64_t> rank;
};

/// A `players` row: hearts, diamonds, the log-in bonus and the device's profile.
struct Player {
    static std::optional<Player> from(const wire::Row& row);

    AccountId id = 0;
    /// Hearts in the bar.
    std::int64_t play = PLAYMAX;
    /// Hearts beyond the bar.
    std::int64_t stock = 0;
    /// From when the next refill is counted.
    UnixTime timebase = 0;
    std::int64_t diamond = 0;
    UnixTime login = 0;
    /// The day of the log-in cycle last granted, 1 to 10.
    std::int64_t logincount = 0;
    std::int64_t device = 0;
    std::string ui;
    std::string country;
    std::string ver;
    UnixTime created = 0;
    UnixTime modified = 0;
};

/// A `customs` row: equipment and start items.
struct Customs {
    /// From an entry's number to the level owned.
    using Levels = std::map<int, int>;
    /// The entry in each slot; 0 for none.
    using Slots = std::array<int, 3>;

    static std::optional<Customs> from(const wire::Row& row);

    AccountId id = 0;
    /// Equipment slots unlocked.
    int equiplv = 1;
    Levels equip;
    Slots equipset{};
    /// Start-item slots unlocked.
    int itemlv = 0;
    Levels item;
    Slots itemset{};
};

struct OpenMission {
    std::int64_t progress = 0;
    /// Which of the mission's targets counts; 0 is the hardest.
    int easeStep = 0;

    bool operator==(const OpenMission&) const = default;
};

/// A `missions` row.
struct Missions {
    /// By mission number.
    using Open = std::map<int, OpenMission>;

    static std::optional<Missions> from(const wire::Row& row);

    AccountId id = 0;
    Open data{{1, {}}, {2, {}}, {3, {}}};
    /// The next mission to hand out.
    int next = 4;
};

/// The proficiency level: how many missions have been handed out and are no longer open.
int getSLV(const Missions& missions);

/// The `appMasters` row, as far as it concerns one store case.
struct AppMaster {
    static AppMaster from(const wire::Row& row, const std::string& deviceCase);

    /// The newest version; empty when the row names none.
    std::string ver;
    /// The store page; empty for none.
    std::string url;
};

// The content of the JSON columns.
std::string toJson(const Customs::Levels& levels);
std::string toJson(const Customs::Slots& slots);
std::string toJson(const Missions::Open& missions);

} // namespace pebpeb
