/*
 * Drives the friends view by taps on a simulated phone and checks both what it shows and which
 * rows it leaves in the world's tables. A test fills the world with accounts and links first and
 * opens the view afterwards, because the view loads its data on entry; what is added later needs
 * another open(). The player has id 1 and the accounts a test adds count on from 2, which is how
 * the ids in the expected rows come about. Many taps lead to a chain of alerts, and readAlert()
 * answers them one by one in the order in which they come.
 */
#include "views/social/social_fixture.h"

#include <fmt/core.h>

namespace pebpeb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FriendsView : public SocialFixture {
protected:
    // progressOf() reads a mission with at(), which throws for one the player does not have, so
    // the types whose progress is checked below have to be opened here.
    FriendsView()
        : SocialFixture(playerWith({MissionType::friendRequests, MissionType::friends, MissionType::sendHearts})) {}

    void open(const Post& post = {}) { enter(ViewId::mode_friend, post); }
    // The friend is the one who once asked. Tests that need the link the other way round call
    // addLink() with me first.
    AccountId addFriend(const std::string& name) {
        const AccountId id = add(name);
        addLink(world, id, me, LinkCase::Friends);
        return id;
    }
    // Gives lines of the form ida|idb|case|send. The smaller id stands first whoever asked, case
    // is 0 for pending, 1 for friends and 2 for ended, and send is the one who asked: addFriend()
    // for account 2 gives "1|2|1|2".
    std::vector<std::string> links() { return world.lines("SELECT ida, idb, `case`, send FROM coops"); }

    /// Sends the entry from a fresh dialog, and gives the message that follows.
    std::string request(const std::string& entry) {
        // A refused entry leaves the dialog open, so it is closed before the next one. After a
        // request that went out there is nothing to close.
        if (phone.shows("widow_etc")) tap("batsu");
        tap("button_add_friend");
        phone.type(entry);
        tap("ok");
        return readAlert();
    }
};

TEST_F(FriendsView, ListsWhoExistsWithTheBadgesThatCanBeRead) {
    // Four links count as friends: Ann, Broken, Bare and 999, an id without an account. The last
    // one gets no row, yet it is part of "4/50" and of the mission's progress. The pending and the
    // ended link count for neither.
    addLink(world, me, world.add(account().named("Ann").proficiency(37)).id, LinkCase::Friends);
    world.sql(fmt::format("UPDATE missions SET data = '[[7' WHERE id = {}", addFriend("Broken")));
    world.sql(fmt::format("DELETE FROM missions WHERE id = {}", addFriend("Bare")));
    addLink(world, me, 999, LinkCase::Friends);
    addLink(world, me, add("Asked"), LinkCase::Pending);
    addLink(world, me, add("Former"), LinkCase::Ended);
    open();
    phone.screenshot("friends");

    // The rows run from the last friend added to the first. Bare, without a missions row, still
    // gets a 1, while Broken, whose missions data breaks off in mid-array, gets no number.
    EXPECT_THAT(phone.texts(), ElementsAre("4/50", "Bare", "1", "Broken", "Ann", "37"));
    EXPECT_EQ(progressOf(missionOf(MissionType::friends)), 4);
    for (const std::string name : {"Bare", "Broken", "Ann"}) {
        tapText(name);
        if (name == "Ann") phone.screenshot("friend_card");
        // The card opens for all three, but the level badge needs missions data that can be read,
        // which Ann alone has.
        EXPECT_EQ(phone.shows("slv_base"), name == "Ann");
        tap("batsu");
    }
}

TEST_F(FriendsView, AFullListKeepsNamesInTheirRowsAndScrollsToItsLastRow) {
    for (const AccountId id : addCrowd(world, mostFriends)) addLink(world, me, id, LinkCase::Friends);
    for (const AccountId id : addCrowd(world, mostFriends)) addLink(world, id, me, LinkCase::Pending);
    const auto namesStayInTheirRows = [&] {
        for (const Node plate : phone.findAll("friend_list")) {
            // A row has the same bounds as its plate as long as no name sticks out of it.
            EXPECT_EQ(plate.parent().boundsOnScreen(), plate.boundsOnScreen());
        }
    };
    open();
    phone.screenshot("friends_full");
    EXPECT_FALSE(phone.shows("button_add_friend"));
    namesStayInTheirRows();

    const auto lastRowEnd = [&] { return phone.findAll("friend_list").back().boundsOnScreen().bottom(); };
    scrollToEnd();
    phone.screenshot("friends_full_end");
    EXPECT_EQ(lastRowEnd(), 480);
    // The drags of scrollToEnd() begin on rows, and none of them may pass for a tap that opens a
    // card.
    EXPECT_FALSE(phone.shows("window_shop_pop"));
    tap("button_friend_delete");
    phone.screenshot("friends_dissolving");
    EXPECT_EQ(lastRowEnd(), 480) << "a redraw keeps the place";

    phone.network.log.clear();
    tap("button_friend");
    // Choosing the tab goes back to the top, where the last row ends at 51 * 50 = 2550, far below
    // the 480 it reaches when scrolled to the end. The tab is drawn from data already at hand, so
    // no load is logged.
    EXPECT_EQ(lastRowEnd(), 51 * 50);
    EXPECT_THAT(phone.network.payloads("findCase@load"), IsEmpty());

    tap("button_friend_send");
    phone.screenshot("requests_full");
    EXPECT_EQ(phone.findAll("friend_list").size(), std::size_t{mostFriends});
    namesStayInTheirRows();
    scrollToEnd();
    EXPECT_EQ(lastRowEnd(), 480);
    EXPECT_FALSE(phone.alert());
}

TEST_F(FriendsView, RefusesARequestThatCannotBeSentAndKeepsTheDialog) {
    const AccountId popular = add("Popular");
    // Ids 100 to 149 are 50 pending requests, which fill Popular's list. They need no accounts to
    // count.
    for (AccountId fan = 100; fan < 150; ++fan) addLink(world, fan, popular, LinkCase::Pending);
    const AccountId suitor = add("Suitor");
    addLink(world, suitor, me, LinkCase::Pending);
    // The first id has eleven digits and fails on its length; the second has ten, passes that
    // check and fails because nobody has it. Ann is made a friend while this table is built, so
    // her link exists before the rows are copied below.
    const std::pair<AccountId, Text> cases[] = {
        {12345678901, Text::AtMostTenCharacters},
        {9999999999, Text::PlayerNotFound},
        {me, Text::CannotBefriend},
        {popular, Text::FriendRequestsFull},
        {addFriend("Ann"), Text::AlreadyFriends},
        {suitor, Text::FriendRequestWaiting},
    };
    const auto before = links();
    open();
    for (const auto& [id, reason] : cases) {
        EXPECT_EQ(request(std::to_string(id)), text(reason));
        // The dialog stays at its height under the message, and the loading cover is gone, so the
        // player can correct the entry.
        EXPECT_EQ(phone.find("widow_etc").boundsOnScreen().centre().y, 180);
        EXPECT_FALSE(phone.game().loading.shown());
    }
    EXPECT_EQ(links(), before);
    EXPECT_EQ(progressOf(missionOf(MissionType::friendRequests)), 0);
}

// Former gets id 2 and New id 3.
TEST_F(FriendsView, ARequestMakesThePairsRowOrReopensIt) {
    addLink(world, add("Former"), me, LinkCase::Ended);
    add("New");
    open();
    phone.screenshot("friends_empty");
    const int clicks = phone.audio.timesPlayed(se::crick);
    tap("button_add_friend");
    phone.screenshot("request_dialog");
    EXPECT_EQ(phone.audio.timesPlayed(se::crick), clicks) << "the dialog opens without a click";
    tap("ok");
    EXPECT_FALSE(phone.alert()) << "an empty entry is not sent";

    // The request to 2 reopens the ended row and turns its sender from 2 to 1. "003" is read as 3,
    // so the third request repeats the second: it adds no row, but is reported as sent and counts
    // for the mission, which ends at 3.
    for (const std::string id : {"2", "3", "003"}) EXPECT_EQ(request(id), text(Text::FriendRequestSent));
    EXPECT_THAT(links(), ElementsAre("1|2|0|1", "1|3|0|1"));
    EXPECT_EQ(progressOf(missionOf(MissionType::friendRequests)), 3);
    EXPECT_FALSE(phone.shows("widow_etc"));
}

TEST_F(FriendsView, TheTipWaitsForADialogThatOpensFilledIn) {
    // Without this document the tip counts as not yet seen and is due on this visit.
    phone.documents.files.erase("navi300");
    open({.coopSend = 157});
    // The same second that brings the tip after the dialog is closed passes here too, so its
    // absence shows that the dialog holds it back.
    phone.wait(1s);
    EXPECT_TRUE(phone.showsText("157"));
    phone.screenshot("request_dialog_filled");
    EXPECT_FALSE(phone.showsText(text(Text::FriendsTip1)));
    tap("batsu");
    phone.wait(1s);
    EXPECT_TRUE(phone.showsText(text(Text::FriendsTip1)));
    phone.screenshot("friends_tip");
}

TEST_F(FriendsView, RequestsAreAcceptedUpToTheLimitAndRefusedBeyondIt) {
    for (const std::string name : {"Ann", "Bob"}) addLink(world, add(name), me, LinkCase::Pending);
    // Ids 100 to 148 make 49 friends, which leaves one place for two requests.
    for (AccountId id = 100; id < 149; ++id) addLink(world, me, id, LinkCase::Friends);
    open();
    tap("button_friend_send");
    phone.screenshot("requests");
    tapText("Ann");
    // The third button closes the card without an answer, so Ann's request is still there for the
    // next tap.
    EXPECT_EQ(readAlert(2), text(Text::PlayerCard, 2, "Ann"));
    EXPECT_FALSE(phone.alert() || phone.game().loading.shown());

    // Button 0 accepts and 1 refuses. The first alert is the player's card, the second the
    // outcome, whose text is returned.
    const auto answer = [&](const std::string& name, int button) {
        tapText(name);
        readAlert(button);
        return readAlert();
    };
    EXPECT_EQ(answer("Ann", 0), text(Text::RequestAccepted, "Ann"));
    EXPECT_TRUE(phone.showsText("50/50"));
    // At 50/50 the acceptance fails and Bob's request keeps waiting, as the mark shows. Refusing
    // needs no free place.
    EXPECT_EQ(answer("Bob", 0), text(Text::FriendLimitReached));
    EXPECT_TRUE(phone.shows("mark_friend_send"));
    EXPECT_EQ(answer("Bob", 1), text(Text::RequestRefused, "Bob"));

    // The id here is that of the link, not of an account: the two requests were the first links
    // made. A refusal leaves the row behind as ended, just like a friendship that is dissolved.
    EXPECT_THAT(world.lines("SELECT `case` FROM coops WHERE id <= 2"), ElementsAre("1", "2"));
    EXPECT_TRUE(phone.showsText(text(Text::NoFriendRequests)));
    EXPECT_FALSE(phone.shows("mark_friend_send"));
    phone.screenshot("requests_empty");
}

TEST_F(FriendsView, DissolvingAsksTwice) {
    addFriend("Ann");
    addFriend("Bob");
    open();
    tap("button_friend_delete");
    // In delete mode the rows carry this button. The topmost belongs to Bob, who was added last.
    tap("batsu");
    readAlert();
    // The first button of the card leads on to the question, and the second button of the question
    // calls it off, so both links stay as they were.
    EXPECT_EQ(readAlert(1), text(Text::UnfriendQuestion, "Bob"));
    EXPECT_THAT(links(), ElementsAre("1|2|1|2", "1|3|1|3"));

    tap("batsu");
    readAlert();
    readAlert();
    EXPECT_EQ(readAlert(), text(Text::Unfriended, "Bob"));
    EXPECT_THAT(links(), ElementsAre("1|2|1|2", "1|3|2|3"));
    EXPECT_TRUE(phone.showsText("1/50"));
    // Delete mode outlasts the removal, and the one button left is Ann's.
    EXPECT_EQ(phone.findAll("batsu").size(), 1U);
}

TEST_F(FriendsView, NamesReachTheCardAndEveryMessageCutAndCleaned) {
    // The names begin with the UTF-8 bytes of U+202E, which turns the writing direction. The
    // literal is split after them because E and B are hexadecimal digits and would be read as part
    // of the last escape. On the screen the mark is gone, the line break is a space and the long
    // name is cut to "Bob YYYYY", nine characters.
    const AccountId eve = add("\xE2\x80\xAE"
                              "Eve\nX");
    addLink(world, eve, me, LinkCase::Pending);
    const AccountId bob = addFriend("\xE2\x80\xAE"
                                    "Bob\nYYYYYYYYYYYY");
    open();
    tapText("Bob Y");
    EXPECT_TRUE(phone.showsText(fmt::format("(id:{}) Bob YYYYY", bob)));
    tap("batsu");

    tap("button_friend_delete");
    tap("batsu");
    EXPECT_EQ(readAlert(), text(Text::PlayerCard, bob, "Bob YYYYY"));
    EXPECT_EQ(readAlert(1), text(Text::UnfriendQuestion, "Bob YYYYY"));

    tap("button_friend_send");
    tapText("Eve X");
    EXPECT_EQ(readAlert(1), text(Text::PlayerCard, eve, "Eve X"));
    EXPECT_EQ(readAlert(), text(Text::RequestRefused, "Eve X"));
}

TEST_F(FriendsView, AHeartMayBeGivenOnceAnHour) {
    const AccountId ann = addFriend("Ann");
    // The first visit starts the game, so that its clock can be read for the present below. The
    // second one loads that present.
    open();
    // Given 3590 seconds ago, the present leaves 10 seconds of the hour to wait.
    addPresent(world, me, ann, 2, phone.game().TimeMaster - 3600 + 10);
    open();
    EXPECT_FALSE(phone.shows("present_heart"));
    tapText("Ann");
    phone.screenshot("friend_card_waiting");
    EXPECT_TRUE(phone.showsText("00:"));
    tap("button_present_list");
    EXPECT_THAT(phone.network.payloads("save&table@presents"), IsEmpty());

    phone.wait(10s);
    phone.screenshot("friend_card_heart");
    EXPECT_TRUE(phone.shows("present_heart"));
    tap("button_present_list");
    EXPECT_EQ(readAlert(), text(Text::HeartSent));
    // The new heart goes into the row that already holds 2 for the same pair, which makes 3, and
    // no second row appears.
    EXPECT_THAT(world.lines("SELECT mid, eid, qty FROM presents"), ElementsAre("2|1|3"));
    EXPECT_EQ(progressOf(missionOf(MissionType::sendHearts)), 1);
    EXPECT_FALSE(phone.shows("present_heart"));
    tapText("Ann");
    EXPECT_TRUE(phone.showsText("59:5"));
    // Ann's card was opened twice, but her missions were loaded once.
    EXPECT_EQ(phone.network.payloads("type@first&findCase@load&table@missions&key@`id`=2").size(), 1U);
}

TEST_F(FriendsView, SlowAnswersOpenOneCardAndDrawOnlyTheChosenTab) {
    addFriend("Ann");
    addLink(world, add("Bob"), me, LinkCase::Pending);
    open();
    phone.network.spoil("findCase@load", Fate::slow(60));
    // This tap is not followed by settle(), so the next one falls while the card's data is still
    // under way.
    phone.tap(phone.findText("Ann"));
    tapText("Ann");
    EXPECT_EQ(phone.findAll("window_shop_pop").size(), 1U);
    tap("batsu");

    tap("button_friend_send");
    tapText("Bob");
    readAlert(1);
    phone.wait(1s);
    phone.press(desktop::ControlKey::Enter);
    // The tab changes soon after an answer whose loads are slow. What arrives for the requests
    // must not be drawn over the friends.
    tap("button_friend");
    EXPECT_TRUE(phone.showsText("Ann"));
    EXPECT_TRUE(phone.showsText("1/50"));
}

TEST_F(FriendsView, AFailedLoadLeadsToTheTitle) {
    addFriend("Ann");
    open();
    // One load gets no answer at all, the other an answer that cannot be read. Either must give a
    // single alert and then the title.
    for (const Fate& fate : {Fate::dropped(), Fate::answered("<html>")}) {
        for (const std::string load :
             {"table@coops", "masters&key@`id`", "table@missions", "table@presents", "type@all"}) {
            phone.network.spoil(load, fate);
            open();
            EXPECT_EQ(readAlert(), text(Text::NetworkError)) << load;
            EXPECT_EQ(phone.view(), ViewId::mode_title) << load;
            EXPECT_FALSE(phone.alert()) << load;
            phone.network.heal();
        }
    }
    // This answer leads to the title as well, but without an alert.
    phone.network.spoil("oudid", Fate::answered("NoData"));
    open();
    EXPECT_EQ(phone.view(), ViewId::mode_title);
    EXPECT_FALSE(phone.alert());
}

} // namespace
} // namespace pebpeb::test
