/*
 * Drives a simulated phone to check when the game's own banner, the networks' banners,
 * interstitials and the offer wall's payout appear, and when they must not. A test first prepares
 * the backend, by writing the settings row or by giving requests whose address holds some part
 * another fate. It then opens the hub, lets time pass with wait and looks at the screen, the
 * request log and the addresses handed to the system. The order matters: a setting written or a
 * request spoiled after the hub has opened can only affect what is asked for later.
 */
#include "services/adverts.h"
#include "views/web/web_fixture.h"

namespace pebpeb::test {
namespace {

using namespace testing;

// REPLACE swaps the whole row with id 1, so a column not named here falls back to its default and
// a second call does not add to the first. Both lists are pasted in as they are and must agree in
// order and length, as "adbanner, adcycle" does with "1, 5000".
void setAdverts(Phone& phone, const std::string& columns, const std::string& values) {
    phone.world().sql("REPLACE INTO setting (id, " + columns + ") VALUES (1, " + values + ")");
}

TEST(Banner, GivesWayToTheMenusAndToOtherViews) {
    Phone phone{account().proficiency(1)};
    openHubWithBanner(phone);
    EXPECT_THAT(urls(phone, "ad-brel"), ElementsAre("http://backend.test/php/ad-brel-android.php?appname=peb3"));

    phone.tap("home_play");
    phone.wait(1s);
    EXPECT_FALSE(phone.showsOwnBanner());
    phone.tap("button_back");
    phone.wait(300ms);
    EXPECT_TRUE(phone.showsOwnBanner());

    // Slowing the settings lets the change to mode_custom overtake the banner's request, which
    // must not put a banner into the new view.
    phone.network.spoil("table@setting", Fate::slow(60));
    phone.game().gm.setView(ViewId::mode_home);
    phone.wait(1s);
    phone.enter(ViewId::mode_custom);
    phone.wait(1s);
    EXPECT_FALSE(phone.showsOwnBanner());
}

TEST(Banner, ComesBackAfterALinkHasLedOutside) {
    Phone phone{account()};
    // The first link names backend.test only in its query, so a search through the whole address
    // would wrongly keep it inside.
    phone.network.spoil("ad-brel", Fate::page("<a href='https://shop.test/?backend.test'>out</a> "
                                              "<a href='file:///etc/passwd'>file</a> <a href='more.html'>in</a>"));
    phone.network.spoil("more.html", Fate::page("more"));
    openHubWithBanner(phone);

    follow(phone, "out");
    follow(phone, "file");
    follow(phone, "in");
    EXPECT_TRUE(phone.findWebText("more"));
    EXPECT_THAT(phone.system.openedUrls, ElementsAre("https://shop.test/?backend.test"));
    EXPECT_THAT(urls(phone, "passwd"), IsEmpty());
}

TEST(Banner, ShowsNothingAfterAFailure) {
    const std::pair<const char*, Fate> failures[] = {{"table@setting", Fate::dropped()},
                                                     {"table@setting", Fate::answered("[1]")},
                                                     {"ad-brel", Fate::dropped()},
                                                     {"ad-brel", Fate::redirected("http://portal.test/")}};
    for (const auto& [part, fate] : failures) {
        Phone phone{account()};
        phone.network.spoil(part, fate);
        phone.openHub();
        phone.wait(2s);
        EXPECT_FALSE(phone.showsOwnBanner() || phone.alert()) << part;
        // None if the settings already failed, one if the page did; a second would be a retry.
        EXPECT_LE(urls(phone, "ad-brel").size(), 1U);
        EXPECT_THAT(phone.system.openedUrls, IsEmpty());
    }
}

TEST(Banner, TakesTurnsWithTheNetworks) {
    // 5000 is taken as five seconds, while 4999, just one less, is expected to give turns of 20.
    for (const auto& [adcycle, period] : {std::pair{"5000", 5s}, std::pair{"4999", 20s}}) {
        Phone phone{account()};
        setAdverts(phone, "adbanner, adcycle", std::string("1, ") + adcycle);
        phone.openHub();
        // Half a period moves each look to the middle of a turn, away from the moments of change:
        // about 2.5 s, 7.5 s, 12.5 s and 17.5 s for the short cycle.
        phone.wait(period / 2);

        std::string seen;
        for (int turn = 0; turn < 4; ++turn) {
            if (turn > 0) phone.wait(period);
            seen +=
                std::string(phone.adverts().banner() ? "network" : "") + (phone.showsOwnBanner() ? "own" : "") + ",";
        }
        // Nothing shows in the first turn, then the two kinds alternate. Both at once would read
        // "networkown" and fail.
        EXPECT_EQ(seen, ",network,own,network,");
        phone.screenshot("network_banner");
        phone.tap("home_play");
        EXPECT_FALSE(phone.adverts().banner());
        phone.wait(2 * period);
        EXPECT_FALSE(phone.adverts().banner() || phone.showsOwnBanner());
    }
}

TEST(Banner, AsksTooLateOnceAMenuHasOpened) {
    Phone phone{account()};
    setAdverts(phone, "adbanner, adcycle", "1, 5000");
    phone.openHub();
    phone.network.spoil("table@setting", Fate::slow(90));
    phone.game().gm.setView(ViewId::mode_home);
    phone.wait(1s);
    phone.tap("home_play");
    for (int second = 0; second < 15; ++second) {
        phone.wait(1s);
        // Looking every second also catches a banner that comes and goes; 15 seconds span three
        // turns of the cycle.
        ASSERT_FALSE(phone.adverts().banner() || phone.showsOwnBanner()) << second;
    }
    EXPECT_TRUE(phone.shows("button_back"));
}

TEST(Interstitial, ComesAtAboutEveryThirdVisitOfTheShopAndCloses) {
    Phone phone{account().proficiency(1)};
    setAdverts(phone, "adscreen", "1");
    phone.openHub();

    int shown = 0;
    for (int visit = 0; visit < 60; ++visit) {
        phone.enter(ViewId::mode_custom);
        if (!phone.adverts().interstitial()) continue;
        if (shown == 0) phone.screenshot("interstitial");
        // Odd ones are closed by a tap and even ones by the back key, so both ways are covered.
        ++shown % 2 ? phone.tapAt({272, 72}) : phone.send(KeyEvent{Key::Back, /*released*/ true});
        ASSERT_FALSE(phone.adverts().interstitial() || phone.alert());
    }
    // One in three of 60 visits makes 20; ten either way leaves room for chance.
    EXPECT_THAT(shown, AllOf(Ge(10), Le(30)));
}

TEST(Interstitial, OfThePlatformExistsOnlyOnAndroid) {
    for (const OperatingSystem os : {OperatingSystem::iOS, OperatingSystem::Android}) {
        Phone phone{account(), {.device = {.os = os}}};
        setAdverts(phone, "adscreen", "0");
        phone.openHub();
        for (int chance = 0; chance < 30; ++chance) makeAdsScreen(phone.game());
        phone.settle();
        EXPECT_EQ(phone.adverts().interstitial().alive(), os == OperatingSystem::Android);
    }
}

TEST(OfferWall, PaysOnlyWhenItIsOn) {
    Phone phone{account().diamonds(10)};
    phone.adverts().offerWallCoins = 7;
    phone.openHub();
    EXPECT_THAT(phone.ledger(), IsEmpty());

    phone.game().SponsorPayFlag = true;
    phone.enter(ViewId::mode_home);
    EXPECT_EQ(phone.alert().value().message, "ダイヤを7ｺゲットしました♪");
    EXPECT_EQ(phone.storedPlayer().diamond, 17);
    // The entry starts with the 7 paid and the balance after it, 10 + 7 = 17.
    EXPECT_THAT(phone.ledger(), ElementsAre("7|17|6"));
}

} // namespace
} // namespace pebpeb::test
