#pragma once

#include "engine/time.h"
#include "framework/records.h"
#include "server/service.h"

namespace pebpeb::test {

/// 2023-11-15 12:00:00 in Japan, when every test begins.
inline constexpr UnixTime testEpoch = 1'700'017'200;

/// An account as it is to stand in the database before a test.
struct AccountSeed {
    AccountSeed& named(std::string text);
    AccountSeed& hearts(std::int64_t inBar, std::int64_t inStock = 0);
    AccountSeed& diamonds(std::int64_t balance);
    /// The first `level` missions are cleared and the next three open.
    AccountSeed& proficiency(int level);
    AccountSeed& openMissions(Missions::Open open, int next);
    AccountSeed& owning(Customs owned);
    AccountSeed& scored(int level, Account::Scores scores);
    /// Without this, the day's log-in bonus has been taken.
    AccountSeed& lastLogin(UnixTime time, int dayOfCycle);
    /// Without this, a phone made for the account has shown all its tips.
    AccountSeed& withTips();

    Account master{.name = "ぺぶ"};
    Player player{.timebase = testEpoch, .login = testEpoch, .logincount = 1};
    Customs customs;
    Missions missions;
    bool tipsToCome = false;
};

inline AccountSeed account() {
    return {};
}

/// What lies outside the phones: the real server on a database in memory, and its clock.
class World {
public:
    World();

    UnixTime now() const;
    void pass(Time time) { elapsed_ += time; }

    /// Stores the account, and gives it with its id and install id.
    Account add(const AccountSeed& seed);

    /// Runs statements as an operator would.
    wire::Rows sql(const std::string& statements) { return service.sql(statements); }
    /// A query's rows as texts, their columns joined by "|".
    std::vector<std::string> lines(const std::string& query);
    /// The first column of a query's first row.
    std::int64_t number(const std::string& query);

    server::Service service;

private:
    Time elapsed_{};
    int accounts_ = 0;
};

} // namespace pebpeb::test
