// A short spell of random play for each kind of device and account. The seed is in the test's name and decides
// everything. For a long run, or to repeat a failure:
//
//     PEBPEB_SEED=100 PEBPEB_SEEDS=60 PEBPEB_ACTS=20000 build/debug/bin/app_tests --gtest_filter='RandomPlay*'

#include "catalogue/custom_equip_data.h"
#include "catalogue/custom_item_data.h"
#include "engine/stage.h"
#include "random_player.h"
#include "support/society.h"
#include "support/way_home.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

constexpr int actsBetweenHomecomings = 400;
/// Several times what the fullest list needs.
constexpr std::size_t mostNodes = 5000;

int setting(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : usual;
}

Device deviceFor(int seed) {
    const std::array<Device, 4> devices{{
        {},
        {OperatingSystem::Android, TargetStore::Google},
        {OperatingSystem::Android, TargetStore::Amazon},
        {.isSimulator = true},
    }};
    Device device = devices.at(seed % 4);
    device.uiLanguage = std::array{"ja", "zh-Hans", "zh-Hant", "en", "ja"}.at(seed % 5);
    return device;
}

AccountSeed veteran(int seed) {
    Customs all{.equiplv = 2, .itemlv = 2};
    for (const int piece : getCustomEquipData(DisplayOrder{})) all.equip[piece] = 1;
    for (const int item : getCustomItemData(DisplayOrder{})) all.item[item] = 1;
    return account().proficiency(20 + seed * 37 % 230).diamonds(20'000).hearts(5, 90).owning(all).lastLogin(0, 9);
}

/// A fresh installation, a beginner with little to spend, or a veteran, among sixty others.
std::unique_ptr<Phone> phoneFor(int seed) {
    const PhoneOptions options{.world = std::make_shared<World>(),
                               .device = deviceFor(seed),
                               .seed = static_cast<std::uint64_t>(seed),
                               .trustsPages = true};
    addCrowd(*options.world, 60);
    if (seed % 7 < 2) options.world->sql("UPDATE setting SET adbanner = 1, adscreen = 1");
    if (seed % 3 == 0) return std::make_unique<Phone>(options);
    const AccountSeed beginner = account().proficiency(4).diamonds(160).hearts(2).withTips();
    return std::make_unique<Phone>(seed % 3 == 1 ? beginner : veteran(seed), options);
}

void expectSoundGame(const Phone& phone) {
    const Game& game = phone.game();
    EXPECT_LT(phone.engine().stage().nodeCount(), mostNodes);
    EXPECT_TRUE(game.ALERT == 0 || (game.ALERT > 0 && phone.alert()));
    if (!game.PLAYERS) return;
    EXPECT_GE(game.PLAYERS->diamond, 0);
    EXPECT_GE(game.PLAYERS->stock, 0);
    EXPECT_THAT(game.PLAYERS->play, testing::AllOf(testing::Ge(0), testing::Le(PLAYMAX)));
}

void expectSoundDatabase(World& world) {
    for (const char* wrongRows : {
             "SELECT * FROM players WHERE diamond < 0 OR stock < 0 OR play NOT BETWEEN 0 AND 5",
             "SELECT * FROM masters WHERE id > 61",
             "SELECT * FROM presents WHERE qty < 0 OR mid = eid",
             "SELECT * FROM coops WHERE ida >= idb OR send NOT IN (ida, idb)",
             "SELECT * FROM red WHERE after < 0",
             "SELECT * FROM red GROUP BY mid, qty, after, `case`, created HAVING count(*) > 1",
             "SELECT count(*) FROM red WHERE `case` = 1 HAVING count(*) > (SELECT count(*) FROM products)",
         }) {
        EXPECT_THAT(world.lines(wrongRows), testing::IsEmpty()) << wrongRows;
    }
}

/// What a player has earned for good.
std::vector<int> attainments(World& world) {
    std::vector<int> found;
    for (const char* figure :
         {"next - (SELECT count(*) FROM json_each(data)) FROM missions", "equiplv FROM customs", "itemlv FROM customs",
          "(SELECT total(value) FROM json_each(equip)) FROM customs", "lv1score FROM masters"}) {
        found.push_back(
            static_cast<int>(world.number(fmt::format("SELECT coalesce((SELECT {} WHERE id = 61), 0)", figure))));
    }
    return found;
}

/// Follows the day's log-in bonus in the player's row, where each payment must fall on a later calendar day than the
/// one before. A bonus held up by a suspension can be written on the next day, and one whose save failed reaches the
/// row only with the next; so can their ledger rows, which may also be missing, since their answers are not awaited.
/// But the ledger has no more of them than the row has seen payments.
class BonusWatch {
public:
    explicit BonusWatch(World& world) : ledgerBefore_(ledgerRows(world)) { look(world); }

    void look(World& world) {
        const std::vector<std::string> row =
            world.lines("SELECT date(login, 'unixepoch', 'localtime'), logincount FROM players WHERE id = 61");
        if (row.empty() || row.front() == last_) return;

        if (!last_.empty()) {
            const auto dateOf = [](const std::string& line) { return line.substr(0, line.find('|')); };
            EXPECT_GT(dateOf(row.front()), dateOf(last_)) << "a log-in bonus after " << last_;
            ++payments_;
        }
        last_ = row.front();
    }

    void expectNoMoreLedgerRows(World& world) const {
        EXPECT_LE(ledgerRows(world), ledgerBefore_ + payments_) << "log-in bonuses in the ledger";
    }

private:
    static std::int64_t ledgerRows(World& world) { return world.number("SELECT count(*) FROM red WHERE `case` = 8"); }

    std::int64_t ledgerBefore_;
    std::int64_t payments_ = 0;
    std::string last_;
};

class RandomPlay : public testing::TestWithParam<int> {
protected:
    void actAndCheck(int number) {
        player.act();
        expectSoundGame(*phone);
        const std::vector<int> now = attainments(phone->world());
        EXPECT_THAT(now, testing::Pointwise(testing::Ge(), attained));
        attained = now;
        bonuses.look(phone->world());
        if (number % actsBetweenHomecomings > 0) return;

        player.calmDown();
        goHome(*phone);
        bonuses.look(phone->world());
        expectSoundDatabase(phone->world());
        bonuses.expectNoMoreLedgerRows(phone->world());
    }

    std::unique_ptr<Phone> phone = phoneFor(GetParam());
    RandomPlayer player{*phone, static_cast<std::uint64_t>(GetParam())};
    std::vector<int> attained = attainments(phone->world());
    BonusWatch bonuses{phone->world()};
};

TEST_P(RandomPlay, BreaksNothingAndAlwaysFindsTheHubAgain) {
    const int acts = setting("PEBPEB_ACTS", 2 * actsBetweenHomecomings);
    int done = 0;
    while (done < acts && !HasFailure()) EXPECT_NO_THROW(actAndCheck(++done));
    if (!HasFailure()) return;

    phone->screenshot(fmt::format("seed_{}", GetParam()));
    ADD_FAILURE() << fmt::format("PEBPEB_SEED={} PEBPEB_SEEDS=1 PEBPEB_ACTS={} repeats this. The last acts:\n{}",
                                 GetParam(), done, player.recentActs());
}

TEST(RandomPlayer, DoesTheSameAgainWithTheSameSeed) {
    const auto play = [] {
        constexpr int seed = 2;
        const std::unique_ptr<Phone> phone = phoneFor(seed);
        RandomPlayer player{*phone, seed};
        for (int act = 0; act < actsBetweenHomecomings; ++act) player.act();
        return std::pair{player.recentActs(), phone->network.payloads()};
    };
    EXPECT_EQ(play(), play());
}

const int firstSeed = setting("PEBPEB_SEED", 0);

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Range(firstSeed, firstSeed + setting("PEBPEB_SEEDS", 12)),
                         [](const auto& seed) { return fmt::format("Seed{}", seed.param); });

} // namespace
} // namespace pebpeb::test
