#include "catalogue/mission_data.h"
#include "support/round_player.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::SizeIs;

/// A new player's first day, by taps alone. The test keeps books of its own, to which the screen, the database and
/// the ledger must all agree.
class FirstDay : public testing::Test {
protected:
    void registerAs(std::string_view name) {
        phone.openHub();
        phone.type(name);
        phone.tap("ok");
        phone.answerAlert();
    }

    void listenToTheGuide(std::initializer_list<Text> pages) {
        for (const Text page : pages) {
            phone.waitUntil([&] { return phone.showsText(phone.game().text(page)); }, 3s);
            phone.tap("ok");
        }
        phone.wait(500ms);
    }

    void openStartMenu() {
        phone.tap("home_play");
        phone.wait(300ms);
        phone.tap("button_lv1");
        phone.wait(800ms);
    }

    void playARound() {
        openStartMenu();
        phone.tap("button_start");
        phone.waitUntil([&] { return phone.view() == ViewId::mode_game; });
        EXPECT_EQ(phone.storedPlayer().play, 4);
        playRound(phone);
    }

    /// Taps through a celebration if there is one, and books the rewards of the missions that it has cleared.
    void collectRewards() {
        for (int taps = 0; taps < 20 && phone.shows("mission_clear"); ++taps) {
            phone.tapAt({160, 470});
            phone.wait(1s);
        }
        const Missions stored = phone.storedMissions();
        int rewards = 0;
        for (int number = 1; number < stored.next; ++number) {
            if (!stored.data.contains(number) && cleared.insert(number).second)
                rewards += getMissionData(number).reward;
        }
        if (rewards > 0) book(rewards, /*case*/ 3);
    }

    void takeLoginBonus() {
        phone.waitUntil([&] { return phone.shows("login_dia_10"); }, 5s);
        EXPECT_TRUE(phone.showsText(fmt::format("×{}→{}", diamonds, diamonds + 10)));
        phone.tap("ok");
        book(10, /*case*/ 8);
    }

    void tradeForFiveHearts() {
        phone.tap("button_plus");
        phone.tap("button_trade", 1);
        phone.answerAlert();
        book(-50, /*case*/ 2);
    }

    void book(int change, int reason) {
        diamonds += change;
        ledger.push_back(fmt::format("{}|{}|{}", change, diamonds, reason));
    }

    /// In the start menu, which shows both hearts and diamonds.
    void expectAllToAgree(int bar, int stock) {
        EXPECT_THAT(phone.findAll("ui/heart"), SizeIs(bar));
        EXPECT_THAT(phone.texts(), Contains(fmt::format("{}ｺ", stock)));
        EXPECT_THAT(phone.world().lines("SELECT play, stock, diamond FROM players"),
                    ElementsAre(fmt::format("{}|{}|{}", bar, stock, diamonds)));
        EXPECT_THAT(phone.ledger(), ElementsAreArray(ledger));
        EXPECT_THAT(phone.numbers("book"), ElementsAre(std::to_string(diamonds)));
    }

    Phone phone;
    std::set<int> cleared;
    int diamonds = 0;
    std::vector<std::string> ledger;
};

TEST_F(FirstDay, EverythingIsAsItWasAfterARestart) {
    registerAs("みかん");
    listenToTheGuide({Text::WelcomeTip1, Text::WelcomeTip2, Text::WelcomeTip3});
    playARound();
    collectRewards();
    ASSERT_THAT(cleared, Contains(1));
    phone.tap("button_title");
    takeLoginBonus();
    listenToTheGuide({Text::ProficiencyTip1, Text::ProficiencyTip2, Text::ProficiencyTip3});
    tradeForFiveHearts();
    openStartMenu();
    collectRewards(); // a good round has opened the mission that asks for this trade
    expectAllToAgree(5, 4);
    const std::vector<std::string> startMenu = phone.texts();

    phone.restart();
    phone.openHub();
    phone.wait(2s);
    EXPECT_FALSE(phone.shows("ok")) << "no name, tip or bonus comes twice";
    EXPECT_EQ(phone.game().MASTERS.value().name, "みかん");
    openStartMenu();
    expectAllToAgree(5, 4);
    EXPECT_EQ(phone.texts(), startMenu) << "the same missions, as far along";
}

} // namespace
} // namespace pebpeb::test
