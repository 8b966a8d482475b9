/*
 * Plays two games against one shared world, to see that what one player does reaches the other and
 * that hearts balance. Ann has id 1 and Bob id 2. Their steps alternate, so each view may hold
 * data that the other game has already changed.
 */
#include "support/phone.h"

#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

/// Taps pictures one after another, and answers every alert with its first button.
void tapThrough(Phone& phone, std::initializer_list<std::string_view> pictures) {
    for (const std::string_view picture : pictures) {
        phone.tap(picture);
        phone.settle();
        // An answer can bring up another alert, so the screen is looked at again half a second
        // after each one.
        for (phone.wait(500ms); phone.alert(); phone.wait(500ms)) {
            ASSERT_FALSE(phone.showsNetworkError()) << picture;
            phone.answerAlert();
        }
    }
}

TEST(TwoGames, GoFromStrangersToFriendsAndNoHeartIsMadeOrLost) {
    const auto world = std::make_shared<World>();
    Phone ann{account().named("Ann").proficiency(20).scored(1, {900, 900, testEpoch}), {.world = world}};
    Phone bob{account().named("Bob").proficiency(20).scored(1, {700, 700, testEpoch}), {.world = world}};
    const auto waiting = [&] { return world->number("SELECT sum(qty) FROM presents WHERE mid = 2"); };
    const auto annGivesAnHourLater = [&] {
        // An hour away ends the wait between two hearts to the same friend.
        ann.putAway(1h);
        tapThrough(ann, {"friend_list", "button_present_list"});
    };

    ann.openHub();
    // Bob is second in the ranking, and the request goes out from his card.
    tapThrough(ann, {"home_ranking", "ranking_list_2", "button_send", "ok", "button_back"});
    bob.openHub();
    EXPECT_TRUE(bob.shows("mark_friend_send"));
    tapThrough(bob, {"home_friend", "button_friend_send", "friend_list"});
    tapThrough(ann, {"home_friend", "friend_list", "button_present_list"});
    tapThrough(bob, {"button_friend", "friend_list", "button_present_list", "button_back"});
    EXPECT_FALSE(bob.shows("mark_friend_send"));

    // Bob takes a present between two gifts, of which Ann's view knows nothing.
    tapThrough(bob, {"home_present", "button_present_list", "batsu"});
    annGivesAnHourLater();
    // Bob's first heart is in his stock, and Ann's second gift waits with 1, not with the 2 her
    // view might suggest.
    EXPECT_EQ(bob.storedPlayer().stock, 1);
    EXPECT_EQ(waiting(), 1);

    // Two more come while his inbox is open and shows only the one.
    bob.enter(ViewId::mode_home);
    tapThrough(bob, {"home_present"});
    annGivesAnHourLater();
    annGivesAnHourLater();
    tapThrough(bob, {"button_present_all", "batsu"});
    // Ann has given four hearts by now. Bob's inbox knew of one more and took just that: 2 in
    // stock and 2 waiting.
    EXPECT_EQ(bob.storedPlayer().stock, 2);
    EXPECT_EQ(waiting(), 2);

    tapThrough(ann, {"button_back", "home_present", "button_present_all", "batsu"});
    EXPECT_EQ(ann.storedPlayer().stock, 1);

    for (Phone* phone : {&ann, &bob}) {
        tapThrough(*phone, {"home_ranking", "ranking_order_friend"});
        EXPECT_THAT(phone->texts(), testing::IsSupersetOf({"Ann", "900", "Bob", "700"}));
        EXPECT_EQ(phone->findAll("mark_friend").size(), 1U);
    }
}

} // namespace
} // namespace pebpeb::test
