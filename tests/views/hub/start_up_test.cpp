/*
 * Opens the hub while chosen requests fail, come late or bring nonsense, and checks what the
 * player sees and what the server and the game then hold. A test sets a request's fate before the
 * hub asks for it, and heals the network before the alert is answered, so that the next try can
 * succeed. The expected way back from a failed start is shared: one alert, the title, then a
 * working hub. The Registration tests begin without an account, so their hub stops at the dialog
 * for the name.
 */
#include "support/phone.h"

#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// A failed ASSERT in here ends this helper but not the calling test, which goes on with its own
// checks.
void expectWayBackThroughTheTitle(Phone& phone) {
    ASSERT_TRUE(phone.showsNetworkError());
    // Healed before the alert is answered, since whatever the game asks for next would otherwise
    // fail again.
    phone.network.heal();
    phone.answerAlert();
    EXPECT_FALSE(phone.alert()) << "one alert is enough";
    ASSERT_EQ(phone.view(), ViewId::mode_title);
    phone.openHub();
    EXPECT_TRUE(phone.shows("home_play"));
    EXPECT_FALSE(phone.game().loading.shown());
}

TEST(StartUp, LoadsTheRecordsOncePerRun) {
    Phone phone{account().named("みかん").hearts(3, 2).diamonds(70).proficiency(8).owning({.itemlv = 2})};
    phone.openHub();
    const Game& game = phone.game();
    EXPECT_EQ(game.MASTERS->name, "みかん");
    EXPECT_EQ(game.PLAYERS->diamond, 70);
    EXPECT_EQ(getSLV(*game.MISSIONS), 8);
    EXPECT_EQ(game.CUSTOMS->itemlv, 2);

    // From here the log holds only the second entry into the hub. It asks for appMasters again but
    // for none of the four records.
    phone.network.log.clear();
    phone.enter(ViewId::mode_home);
    for (const char* table : {"masters", "players", "missions", "customs"}) {
        EXPECT_THAT(phone.network.payloads(std::string("table@") + table), IsEmpty());
    }
    EXPECT_THAT(phone.network.payloads("table@appMasters"), SizeIs(1));
    // Two entries into the hub start its music once, so coming back does not begin it anew.
    EXPECT_EQ(phone.audio.timesPlayed(music::home), 1);
}

TEST(StartUp, SavesOnlyWhatHasChangedOfTheDevicesProfile) {
    Phone phone{account(), {.device = {.uiLanguage = "zh-Hant", .country = "TW"}}};
    phone.openHub();
    EXPECT_THAT(phone.world().lines("SELECT ui, country, ver FROM players"), ElementsAre("zh-Hant|TW|1.7"));
    EXPECT_EQ(phone.storedPlayer().device, phone.game().setting.caseNum);

    // The row changes behind the game's back while the device stays the same. After the restart
    // ver is 1.7 again but HK remains, so the country is not written at every start.
    phone.world().sql("UPDATE players SET country = 'HK', ver = '1.6'");
    phone.restart();
    phone.openHub();
    EXPECT_THAT(phone.world().lines("SELECT ui, country, ver FROM players"), ElementsAre("zh-Hant|HK|1.7"));
}

TEST(StartUp, AFailureOrNonsenseAtAnyStepLeadsToTheTitleAndOverwritesNothing) {
    for (const char* step : {"table@appMasters", "table@masters", "table@players", "table@missions", "table@customs"}) {
        // Five requests with two fates each make ten starts: one fate gives no answer, the other
        // an answer that is no record.
        for (const Fate& fate : {Fate::dropped(), Fate::answered("<html>")}) {
            SCOPED_TRACE(step);
            Phone phone{account().diamonds(70).proficiency(8)};
            phone.network.spoil(step, fate);
            phone.openHub();
            EXPECT_FALSE(phone.shows("home_play"));
            expectWayBackThroughTheTitle(phone);
            // If a failed load were replaced by an empty record and saved, the 70 diamonds and the
            // proficiency of 8 would be gone here.
            EXPECT_EQ(phone.game().PLAYERS->diamond, 70);
            EXPECT_EQ(getSLV(*phone.game().MISSIONS), 8);
        }
    }
}

TEST(StartUp, RecordsThatFailTogetherGiveOneAlert) {
    Phone phone{account()};
    phone.network.spoil("table@missions");
    // The second record does arrive, but with a word where a number belongs, so two different
    // kinds of failure meet in one start.
    phone.network.spoil("table@customs", Fate::answered(R"({"id":"1","equiplv":"many"})"));
    phone.openHub();
    expectWayBackThroughTheTitle(phone);
}

TEST(StartUp, AsksForTheTimeFirstWhileItIsUnknown) {
    Phone phone{account().hearts(0).proficiency(1).lastLogin(testEpoch - 86400, 1)};
    phone.world().sql("UPDATE players SET timebase = timebase - 2000");
    phone.network.spoil("getTime");
    // The restart comes after the spoiling, so that the new run begins without knowing the time.
    phone.restart();
    phone.openHub();
    // No record may be asked for before the time is known.
    EXPECT_THAT(phone.network.payloads("table@"), IsEmpty());

    expectWayBackThroughTheTitle(phone);
    EXPECT_EQ(phone.storedPlayer().play, 2);
    // One login a day earlier, 86400 seconds back, is on record, so this start counts as the
    // second.
    EXPECT_EQ(phone.storedPlayer().logincount, 2);
}

TEST(StartUp, ALateAnswerDoesNotUndoWhatThePlayerHasDoneSince) {
    Phone phone{account().diamonds(70)};
    phone.openTitle();
    // Delays the first entry's answer, which still holds 70 diamonds, until the second entry has
    // loaded the record.
    phone.network.spoil("table@players", Fate::slow(150));
    phone.game().gm.setView(ViewId::mode_home);
    phone.wait(1s);
    phone.network.heal();
    phone.game().gm.setView(ViewId::mode_home);
    phone.wait(1s);

    phone.game().PLAYERS.value().diamond = 20;
    // Gives the delayed answer time to arrive; had it been taken, the 20 would turn back into 70.
    phone.settle();
    EXPECT_EQ(phone.game().PLAYERS->diamond, 20);
}

TEST(StartUp, AVersionCheckThatAnswersLateDoesNotDisturbTheNextView) {
    const std::pair<const char*, Fate> lateAnswers[] = {
        {"", {.answer = HttpResponse{}, .frames = 30}},
        {"UPDATE appMasters SET veriOS = '2', urliOS = 'https://store.test/'", Fate::slow(45)},
    };
    for (const auto& [change, fate] : lateAnswers) {
        SCOPED_TRACE(change);
        Phone phone{account()};
        phone.openHub();
        if (*change != 0) phone.world().sql(change);
        phone.network.spoil("table@appMasters", fate);
        phone.game().gm.setView(ViewId::mode_home);
        phone.wait(1s);
        // Leaves the hub while the version check is still out. Its answer then belongs to a view
        // that is gone, so neither an alert nor the store page may come.
        phone.enter(ViewId::mode_game, {.rank = 1});
        EXPECT_FALSE(phone.alert());
        EXPECT_THAT(phone.system.openedUrls, IsEmpty());
    }
}

TEST(StartUp, ANewerVersionStopsItOnlyWhenThereIsAStorePage) {
    // The app is at 1.7 here: 1.8 raises the alert, while 1.10, a word or a missing row does not.
    // With a store address as well, the start ends at the alert instead of going on.
    const struct {
        const char* change;
        bool alert;
        bool goesOn;
    } cases[] = {
        {"DELETE FROM appMasters", false, true},
        {"UPDATE appMasters SET veriOS = '1.10', verGoogle = '9'", false, true},
        {"UPDATE appMasters SET veriOS = 'soon'", false, true},
        {"UPDATE appMasters SET veriOS = '1.8'", true, true},
        {"UPDATE appMasters SET veriOS = '2', urliOS = 'https://store.test/'", true, false},
    };
    for (const auto& [change, alert, goesOn] : cases) {
        SCOPED_TRACE(change);
        Phone phone{account()};
        if (*change != 0) phone.world().sql(change);
        phone.openHub();
        ASSERT_EQ(phone.alert().has_value(), alert);
        if (alert) phone.answerAlert();
        EXPECT_EQ(phone.shows("home_play"), goesOn);
        // The store page opens in just the case in which the hub stays away.
        EXPECT_EQ(phone.system.openedUrls.empty(), goesOn);
    }
}

TEST(StartUp, MarksTheFriendsButtonOnlyForRequestsFromOthers) {
    Phone phone{account().proficiency(1)};
    // Neither row may raise the mark: player 1 sent the first one, and the second has case 1. The
    // row added later has case 0 and comes from player 4.
    phone.world().sql("INSERT INTO coops (ida, idb, `case`, send) VALUES (1, 2, 0, 1), (1, 3, 1, 3)");
    phone.openHub();
    EXPECT_FALSE(phone.shows("mark_friend_send"));

    phone.world().sql("INSERT INTO coops (ida, idb, `case`, send) VALUES (1, 4, 0, 4)");
    for (int entry = 0; entry < 2; ++entry) {
        phone.enter(ViewId::mode_home);
        EXPECT_THAT(phone.findAll("mark_friend_send"), SizeIs(1));
    }
    // Three entries make two requests. The first found nothing to mark and the next asked again,
    // but the last already had its count.
    EXPECT_THAT(phone.network.payloads("table@coops"), SizeIs(2)) << "a known count is not asked for again";
}

// GoogleTest builds a new fixture for each test, so every one starts with its own phone and no
// account.
class Registration : public testing::Test {
protected:
    void SetUp() override { phone.openHub(); }

    // Returns once things have settled, so the row, the alert or the network error can be checked
    // straight away.
    void submit(std::string_view name) {
        phone.type(name);
        phone.tap("ok");
        phone.settle();
    }

    std::vector<std::string> names() { return phone.world().lines("SELECT name FROM masters"); }

    Phone phone;
};

TEST_F(Registration, StoresTheNameAsTypedAndLeadsToANewPlayersHub) {
    EXPECT_EQ(phone.find("ok").color(), (Color{150, 150, 150}));
    submit("");
    EXPECT_THAT(names(), IsEmpty());
    EXPECT_FALSE(phone.game().loading.shown()) << "the indicator stops again while the dialog waits";

    // These characters mean something in a web request, in SQL or in a list, and must come back
    // unchanged.
    const std::string name = "ぺ&;@'%,=ぶ\"";
    submit(name);
    EXPECT_THAT(names(), ElementsAre(name));
    EXPECT_EQ(phone.documents.files["name"], name);
    EXPECT_THAT(phone.alert().value().buttons, ElementsAre("ＯＫ"));

    phone.answerAlert();
    EXPECT_THAT(phone.findAll("ui/heart"), SizeIs(5));
    EXPECT_EQ(phone.storedPlayer().ui, "ja");
}

TEST_F(Registration, AsksAgainForANameThatIsTooLong) {
    // Eleven characters, one more than the ten that the message names.
    submit("あいうえおかきくけこさ");
    EXPECT_THAT(phone.alert().value().message, HasSubstr("10"));
    EXPECT_FALSE(phone.game().loading.shown());
    phone.answerAlert();
    submit("あ");
    EXPECT_THAT(names(), ElementsAre("あ"));
}

TEST_F(Registration, AsksAgainOnlyWhenTheAccountWasNotMade) {
    // The order matters. After the first two fates no account exists and the dialog returns, but
    // with answerLost the row is stored. That fate must come last, as the hub then opens instead.
    for (const Fate& fate : {Fate::dropped(), Fate::answered("INSERT"), Fate::answerLost()}) {
        ASSERT_TRUE(phone.shows("ui/name"));
        phone.network.spoil("findCase@save", fate);
        submit("ぺぶ");
        ASSERT_TRUE(phone.showsNetworkError());
        phone.network.heal();
        phone.answerAlert();
    }
    EXPECT_TRUE(phone.shows("home_play"));
    // Three submissions leave one row, so the lost answer did not lead to a second account.
    EXPECT_THAT(names(), ElementsAre("ぺぶ"));
}

TEST_F(Registration, APlayersRowThatCouldNotBeMadeIsMadeAtTheNextEntry) {
    submit("ぺぶ");
    // Set between the two saves: the account is stored by now, and the players row is asked for
    // only once the alert is answered.
    phone.network.spoil("findCase@save");
    phone.answerAlert();
    EXPECT_FALSE(phone.alert());
    EXPECT_THAT(phone.world().lines("SELECT ui FROM players"), IsEmpty());

    phone.network.heal();
    phone.enter(ViewId::mode_home);
    EXPECT_THAT(phone.world().lines("SELECT ui FROM players"), ElementsAre("ja"));
}

TEST(Simulator, RegistersWithoutTypingAndListsTheMissions) {
    Phone phone{{.device = {.isSimulator = true}}};
    phone.openHub();
    phone.tap("ok");
    phone.settle();
    phone.answerAlert();
    EXPECT_EQ(phone.storedAccount().name, "name");
    EXPECT_THAT(phone.documents.files["makeMissionData"], HasSubstr("249"));
    EXPECT_THAT(phone.system.console, testing::Contains("totalReward\t7900"));
}

} // namespace
} // namespace pebpeb::test
