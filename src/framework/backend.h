#pragma once

#include "framework/records.h"
#include "wire/request.h"

#include <functional>

// The back-end client. An answer comes in a later frame, even when the view that asked has been left.
namespace pebpeb {

class Game;

/// The readers give nothing for a transport error and for a text that is not of the form expected.
struct BackendAnswer {
    /// Every send failed in transport or got a status outside 2xx. `response` is then empty.
    bool isError = false;
    std::string response;

    bool noData() const { return response == wire::noData; }
    bool inserted() const { return response == wire::inserted; }
    bool updated() const { return response == wire::updated; }
    bool stored() const { return inserted() || updated(); }

    std::optional<std::int64_t> count() const { return wire::parseCount(response); }
    /// The row that a load of the first row found. `noData` is no row: test for it before.
    std::optional<wire::Row> row() const { return wire::parseRow(response); }
    /// No rows for `noData`.
    std::optional<wire::Rows> rows() const { return wire::parseRows(response); }

    /// Like `row`, through `Record::from`.
    template <class Record>
    std::optional<Record> record() const {
        const auto found = row();
        return found ? Record::from(*found) : std::nullopt;
    }

    /// Like `rows`, through `Record::from`. A row that makes no record is left out, so that it spoils no list.
    template <class Record>
    std::optional<std::vector<Record>> records() const {
        const auto found = rows();
        if (!found) return std::nullopt;
        std::vector<Record> list;
        for (const wire::Row& each : *found) {
            if (auto made = Record::from(each)) list.push_back(std::move(*made));
        }
        return list;
    }
};

using OnAnswer = std::function<void(const BackendAnswer&)>;

/// For a request whose answer does not matter but which should be resent like any other.
inline void ignoreAnswer(const BackendAnswer&) {}

/// Posts a payload. With `onAnswer` it is sent up to five times, until one gets through; without, once.
void getDBdata(Game& game, const std::string& url, std::string_view payload, OnAnswer onAnswer = {});

void loadDB(Game& game, const wire::Load& load, OnAnswer onAnswer);
/// Loads the row with an id.
void loadDB(Game& game, wire::Table table, std::int64_t id, OnAnswer onAnswer);
/// Loads the `masters` row that belongs to this installation.
void loadInstalledAccount(Game& game, OnAnswer onAnswer);
void saveDB(Game& game, const wire::Save& save, OnAnswer onAnswer = {});
void loadDBrankfb(Game& game, const wire::Rankfb& rankfb, OnAnswer onAnswer);
void getDBcount(Game& game, wire::Table table, OnAnswer onAnswer);

/// What becomes of a time answer that comes after a later resume, from which the clock is to be set.
enum class AfterResume { askAgain, drop };

/// Asks for the server's time; `onTime` gets nothing on any failure. The first answer also starts the game's clock.
void getDBtime(Game& game, std::function<void(std::optional<UnixTime>)> onTime,
               AfterResume late = AfterResume::askAgain);

const std::string& getServerURL(const Game& game, wire::Table table);
std::string getServerErrorMessage();

} // namespace pebpeb
