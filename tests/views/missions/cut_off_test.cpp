/*
 * Cuts off the saves behind a mission reward or a bought ease step and checks that diamonds,
 * missions and ledger show the change once. Each test spoils a table before the change and heals
 * the network before the player goes on, either through the alert or with a restart. The change
 * must then be finished from what was kept in the missionJournal file. The ledger has its own
 * table, red, and so its own test with further fates.
 */
#include "mission_phone.h"
#include "wire/answer.h"

#include <gmock/gmock.h>

// A change of the missions takes two saves. Whichever fails, and however the player goes on, it counts exactly once.
namespace pebpeb::test {
namespace {

using testing::ElementsAre;

/// Runs `check` after the player has come back to the hub from each way in which `change` can be cut off.
void forEveryCut(const AccountSeed& seed, const std::function<void(MissionPhone&)>& change,
                 const std::function<void(MissionPhone&)>& check) {
    // Two tables, two fates and two ways to go on make eight runs, each with a fresh phone.
    for (const std::string table : {"players", "missions"}) {
        for (const Fate& fate : {Fate::dropped(), Fate::answerLost()}) {
            for (const bool restart : {false, true}) {
                SCOPED_TRACE(table + (fate.reachesServer ? ", stored" : ", dropped") + (restart ? ", restart" : ""));
                MissionPhone phone{seed};
                // The phone's constructor has already been through the hub, so the fate meets the
                // saves of the change and not the first loading.
                phone.network.spoil("table@" + table, fate);
                change(phone);
                ASSERT_TRUE(phone.showsNetworkError());
                phone.network.heal();
                restart ? phone.restart() : phone.answerAlert();
                phone.visitHub();
                check(phone);

                // A second start on a sound network shows whether anything was left over that
                // would be applied again.
                phone.restart();
                phone.visitHub();
                phone.openMissions();
                check(phone);
            }
        }
    }
}

AccountSeed aboutToBePaid() {
    // Mission 1 stands at 100 and is due for its reward, mission 2 is under way, and the next
    // number to hand out is 4.
    return account().diamonds(5).openMissions({{1, {100}}, {2, {7}}, {3, {}}}, 4);
}

void expectPaidOnce(MissionPhone& phone) {
    // The 5 diamonds and a reward of 50 make 55. Mission 1 has left, mission 4 has taken its place
    // and the next number is 5.
    EXPECT_EQ(phone.storedPlayer().diamond, 55);
    EXPECT_EQ(toJson(phone.storedMissions().data), R"({"2":[7,0],"3":[0,0],"4":[0,0]})");
    EXPECT_EQ(phone.storedMissions().next, 5);
    // A ledger row reads as the change, the balance after it and a number for its kind, here 3 for
    // a reward and 7 for an ease step.
    EXPECT_THAT(phone.ledger(), ElementsAre("50|55|3"));
}

TEST(CutOff, ARewardIsPaidOnce) {
    forEveryCut(aboutToBePaid(), &MissionPhone::openMissions, expectPaidOnce);
}

TEST(CutOff, AnEaseStepIsBoughtOnce) {
    const auto buy = [](MissionPhone& phone) {
        phone.openMissions();
        phone.buyEaseStep();
    };
    forEveryCut(account().diamonds(250), buy, [](MissionPhone& phone) {
        EXPECT_EQ(phone.storedPlayer().diamond, 150);
        EXPECT_EQ(phone.storedMissions().data.at(1).easeStep, 1);
        EXPECT_THAT(phone.ledger(), ElementsAre("-100|150|7"));
    });
}

TEST(CutOff, TheLedgerRowOfAChangeIsWrittenOnceWhenItsSendFailsOrItsAnswerIsLost) {
    const auto buy = [](MissionPhone& phone) {
        phone.openMissions();
        phone.buyEaseStep();
    };
    const auto buyAgain = [](MissionPhone& phone) { phone.buyEaseStep(); };
    const struct {
        AccountSeed seed;
        std::function<void(MissionPhone&)> change;
        /// The next change, before the hub comes.
        std::function<void(MissionPhone&)> next;
        // Keeps the ledger's table spoiled during the next change too, so that two rows are
        // waiting at once.
        bool nextCutOffToo;
        // Order counts as well as content. Two steps take 250 to 150 and then to 50; in the last
        // case 105 grows to 155 by the reward before the step leaves 55.
        std::vector<std::string> rows;
    } changes[] = {
        {aboutToBePaid(), &MissionPhone::openMissions, {}, false, {"50|55|3"}},
        {account().diamonds(250), buy, {}, false, {"-100|150|7"}},
        {account().diamonds(250), buy, buyAgain, false, {"-100|150|7", "-100|50|7"}},
        {account().diamonds(250), buy, buyAgain, true, {"-100|150|7", "-100|50|7"}},
        {aboutToBePaid().diamonds(105),
         &MissionPhone::openMissions,
         [](MissionPhone& phone) {
             // The card of the celebration has to be tapped away before the list can be used.
             phone.takeCard();
             phone.buyEaseStep();
         },
         false,
         {"50|155|3", "-100|55|7"}},
    };
    const struct {
        std::string name;
        Fate fate;
    } fates[] = {
        {"dropped", Fate::dropped()},
        {"stored", Fate::answerLost()},
        {"portal", Fate::page("<html><body>Sign in to the network</body></html>")},
    };
    for (const auto& [seed, change, next, nextCutOffToo, rows] : changes) {
        for (const auto& [name, fate] : fates) {
            for (const bool restart : {false, true}) {
                SCOPED_TRACE(rows.back() + (nextCutOffToo ? " cut off" : "") + ", " + name +
                             (restart ? ", restart" : ""));
                MissionPhone phone{seed};
                phone.network.spoil("table@red", fate);
                change(phone);
                if (!nextCutOffToo) phone.network.heal();
                if (next) next(phone);
                phone.network.heal();
                phone.world().pass(5s);
                if (restart) phone.restart();
                phone.visitHub();
                // The first visit may write what is still owed; the second must add nothing.
                phone.visitHub();
                EXPECT_EQ(phone.ledger(), rows);
            }
        }
    }
}

TEST(CutOff, AJournalOfOneRowIsFinished) {
    // Before it kept a list, the journal held one row: the change, or the ledger row still to be stored.
    for (const std::string table : {"players", "red"}) {
        SCOPED_TRACE(table);
        MissionPhone phone{aboutToBePaid()};
        phone.network.spoil("table@" + table);
        phone.openMissions();
        phone.network.heal();
        phone.world().pass(5s);
        std::string& journal = phone.documents.files["missionJournal"];
        const std::optional<wire::Rows> rows = wire::parseRows(journal);
        // Only with exactly one row can the list be turned into the single-row form without losing
        // anything.
        ASSERT_TRUE(rows && rows->size() == 1);
        // Replaces the list by its bare row, which the restart then has to read from the file.
        journal = wire::formatRow(rows->front());
        phone.restart();
        phone.visitHub();
        expectPaidOnce(phone);
    }
}

TEST(CutOff, ARewardIsPaidOnceWhenThePlayerGivesUpWaiting) {
    MissionPhone phone{aboutToBePaid()};
    // Twenty seconds is long enough for the alert to come up while the save is still out.
    phone.network.spoil("table@players", Fate::slow(20 * framesPerSecond));
    phone.game().gm.setView(ViewId::mode_mission);
    phone.waitUntil([&] { return phone.alert().has_value(); });
    phone.network.heal();
    // The two keys answer the alert from the keyboard; that this gives up the wait shows in the
    // title view below.
    phone.press(desktop::ControlKey::Tab);
    phone.press(desktop::ControlKey::Enter);
    phone.wait(1s);
    ASSERT_EQ(phone.view(), ViewId::mode_title);
    phone.enter(ViewId::mode_home);
    expectPaidOnce(phone);
}

TEST(CutOff, TheStartMenuTakesNoSecondPaymentWhileOneIsSaved) {
    MissionPhone phone{account().diamonds(250)};
    phone.enter(ViewId::mode_home, {.play = 1});
    phone.wait(1s);
    phone.screenshot("start_menu");
    // The save of the first payment is still out when the second tap on ok comes.
    phone.network.spoil("table@missions", Fate::slow(60));
    phone.tap("button_missionhelp");
    phone.tap("ok");
    // As a refill of the heart bar does.
    phone.game().loading.stopFunc();
    phone.tap("ok");
    phone.settle();
    // One step costs 100, so a second payment would leave 50.
    EXPECT_EQ(phone.storedPlayer().diamond, 150);
    EXPECT_TRUE(phone.showsText(phone.textOf(1, 1)));
}

} // namespace
} // namespace pebpeb::test
