/*
 * Checks the pages the game opens in a web view, the community and rewards pages, along with the
 * host test that tells its own sites from foreign ones, the requests to the reward service and the
 * settings window. Most page tests open the hub, replace the answer to "community" or
 * "rewards_page", open that page and follow a link by its words. What came of it is then read from
 * the current view, the web view's presence, the request log and the addresses given to the
 * browser.
 */
#include "services/diamond_shop.h"
#include "services/reward_bridge.h"
#include "services/web_pages.h"
#include "views/web/web_fixture.h"

namespace pebpeb::test {
namespace {

using namespace testing;

TEST(OwnSites, AreToldByTheirHostAlone) {
    // Scheme, port and letter case may differ from the site's without making it foreign.
    for (const char* url : {"https://pebpeb.test", "http://www.PEBPEB.test:8080/a?b", "HTTP://pebpeb.test#top"}) {
        EXPECT_TRUE(liesOn(url, "https://pebpeb.test")) << url;
    }
    // Each address mentions the own host where it does not count: in the path, the query, a longer
    // name, the user part before "@" or behind a backslash, which browsers read as a slash. The
    // last has the right host but is no web address.
    for (const char* url :
         {"https://evil.test/pebpeb.test", "https://evil.test?.pebpeb.test", "https://notpebpeb.test",
          "https://pebpeb.test.evil.test", "https://pebpeb.test@evil.test", "https://pebpeb.test:1@evil.test",
          "https://evil.test\\.pebpeb.test", "ftp://pebpeb.test"}) {
        EXPECT_FALSE(liesOn(url, "https://pebpeb.test")) << url;
    }
    // The colons inside the brackets belong to the host, so only the part after "]" is a port, and
    // 80 against 4711 makes no difference.
    EXPECT_TRUE(liesOn("http://[::1]:80/", "http://[::1]:4711"));
    EXPECT_FALSE(liesOn("http://[::2]/", "http://[::1]:4711"));
}

TEST(Pages, ActOnEachKindOfLink) {
    struct Case {
        // Chooses the page that carries the link, as the two understand different commands.
        bool community;
        std::string url;
        ViewId view = ViewId::mode_home;
        // True also when the hub itself is entered anew, which the view's id alone would not show.
        bool entersAView = false;
        bool toBrowser = false;
        bool stays = false;
    };
    // Commands are found anywhere in the address, and the order of checking decides when two
    // occur: "quilla:close?coopIdSend2" only closes, and "coopIdSend1coopIdSend2" goes home.
    // homeRe works on the rewards page, but from the community page it goes to the browser.
    const Case cases[] = {
        {false, "quilla:close?coopIdSend2"},
        {false, "x:quilla:homeRe/coopIdSend2", ViewId::mode_home, true},
        {false, "quilla:coopIdSend1", ViewId::mode_home, true},
        {false, "quilla:coopIdSend2", ViewId::mode_friend, true},
        {false, "quilla:coopIdSend", ViewId::mode_friend, true},
        {.community = false, .url = "https://evil.test/backend.test", .toBrowser = true},
        {.community = false, .url = "/php/ad-brel-android.php", .stays = true},
        {true, "quilla:close"},
        {true, "quilla:coopIdSend1coopIdSend2", ViewId::mode_home, true},
        {true, "/x/coopIdSend2", ViewId::mode_friend, true},
        {.community = true, .url = "quilla:homeRe", .toBrowser = true},
        {.community = true, .url = "http://www.backend.test/php/ad-brel-android.php", .stays = true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.url);
        Phone phone{account().proficiency(1)};
        phone.openHub();
        // Kept from before the link is followed; it turns false once that group is gone, which
        // tells a rebuilt hub from an untouched one.
        const Node hub = phone.game().gm.gameGroup();
        phone.network.spoil(each.community ? "community" : "rewards_page", pageLinkingTo(each.url));
        // The cast gives both branches the type void, which the conditional operator needs here.
        each.community ? openCommunity(phone) : void(brelRewardsPageFunc(phone.game()));
        phone.wait(400ms);

        follow(phone, "go");
        EXPECT_EQ(phone.view(), each.view);
        EXPECT_EQ(!hub, each.entersAView);
        // Round brackets pick the constructor taking a count and a value, giving one copy of the
        // address or an empty list.
        EXPECT_EQ(phone.system.openedUrls, std::vector(each.toBrowser ? 1 : 0, each.url));
        EXPECT_EQ(phone.showsWebView(), each.stays);
        if (each.stays) {
            EXPECT_TRUE(phone.findWebText("ごほうび"));
        }
    }
}

TEST(Pages, ThatFailCanBeClosed) {
    // The third answer loads well but offers no link to leave by. The fourth leads to an address
    // that holds "community" again, so following it would go round without end.
    const Fate failures[] = {Fate::dropped(), Fate::answered("nonsense"), Fate::page("<p>no way out"),
                             Fate::redirected("/main/community/again")};
    Phone phone{account().proficiency(1)};
    phone.openHub();
    for (const Fate& failure : failures) {
        phone.network.spoil("community", failure);
        openCommunity(phone);
        ASSERT_TRUE(phone.findWebText(phone.game().text(Text::NetworkError)));
        phone.screenshot("page_failed");
        follow(phone, phone.game().text(Text::Ok));
        EXPECT_FALSE(phone.showsWebView());
    }
}

TEST(Pages, FollowARedirectOnlyAsTheyWouldALink) {
    Phone phone{account().proficiency(1)};
    phone.openHub();
    phone.network.spoil("community", Fate::redirected("http://evil.test/"));
    openCommunity(phone);

    EXPECT_FALSE(phone.showsWebView());
    EXPECT_THAT(phone.system.openedUrls, ElementsAre("http://evil.test/"));
    // The foreign address is handed to the browser and never fetched by the game itself.
    EXPECT_THAT(urls(phone, "evil"), IsEmpty());
}

TEST(Pages, SpeakThePlayersLanguage) {
    struct Case {
        std::string language, ui, community, rewards;
    };
    // Both Chinese variants send ui=en like English does, yet expect texts of their own, so the
    // page's language cannot rest on that parameter.
    for (const Case& each : {Case{"ja", "ja", "ひろば", "いまは"}, Case{"zh-Hans", "en", "广场", "没有"},
                             Case{"zh-Hant", "en", "廣場", "沒有"}, Case{"en-US", "en", "Plaza", "no offers"}}) {
        Phone phone{account().proficiency(1), {.device = {.uiLanguage = each.language}}};
        // One name holds markup, which must appear letter by letter, and the others try scripts
        // and widths for the screenshots.
        for (const char* name : {"みかん", "小白", "<b>&amp;", "WWWWWWWWWW", "あいうえおかきくけこ"}) {
            phone.world().add(account().named(name));
        }
        openHubWithBanner(phone);
        phone.screenshot("banner_" + each.language);

        openCommunity(phone);
        EXPECT_THAT(urls(phone, "community"), ElementsAre("http://backend.test/main/community/1/i1.7/?ui=" + each.ui));
        EXPECT_TRUE(phone.findWebText(each.community));
        EXPECT_TRUE(phone.findWebText("<b>&amp;"));
        phone.screenshot("community_" + each.language);
        phone.tapAt({275, 26});
        phone.wait(500ms);

        phone.tapAt(bannerStrip.centre());
        phone.wait(500ms);
        EXPECT_TRUE(phone.findWebText(each.rewards));
        phone.screenshot("rewards_" + each.language);
    }
}

TEST(CommunityPage, ListsTheLatestPlayersAndOpensTheFriendDialogForOne) {
    Phone phone{account().proficiency(1)};
    // With the phone's own player there are 157. The latest 20 run from 157 down to 138, so p137
    // is the first one left out.
    for (int id = 2; id <= 157; ++id) phone.world().add(account().named("p" + std::to_string(id)));
    phone.openHub();
    openCommunity(phone);

    for (int pull = 0; pull < 3; ++pull) phone.drag({100, 450}, {100, 50});
    EXPECT_FALSE(phone.findWebText("p137"));
    phone.tapAt({260, phone.findWebText("p138").boundsOnScreen().bottom()});
    phone.wait(2s);
    EXPECT_EQ(phone.view(), ViewId::mode_friend);
    EXPECT_TRUE(phone.showsText("138"));
}

TEST(RewardPage, OpensOnceAtATimeAndOutlastsAChangeOfViews) {
    Phone phone{account(), {.device = {.isSimulator = true}}};
    phone.openHub();
    // No time passes between this and the opening of the page, so the wait below covers both.
    phone.game().gm.setView(ViewId::mode_title);
    EXPECT_TRUE(brelRewardsPageFunc(phone.game()));
    // Refused while the first page is open; the call at the end succeeds again because that page
    // has been closed.
    EXPECT_FALSE(brelRewardsPageFunc(phone.game()));
    phone.wait(1s);
    EXPECT_THAT(urls(phone, "rewards_page"),
                ElementsAre("http://backend.test/app/php/reward/rewards_page.php?appname@peb3&uid@adid-sim19190721"));

    phone.tapAt({300, 20});
    phone.wait(400ms);
    EXPECT_FALSE(phone.showsWebView());
    EXPECT_TRUE(brelRewardsPageFunc(phone.game()));
}

TEST(RewardPage, OpensFromTheFreeRowAndLeavesTheShopOpen) {
    Phone phone{account().proficiency(1)};
    phone.documents.files["paymentCheck1"] = "OK";
    phone.openHub();
    inappMenu(phone.game(), {}, [] {});
    phone.tap("button_free");
    phone.wait(400ms);
    EXPECT_THAT(urls(phone, "rewards_page"), ElementsAre(EndsWith("?appname@peb3")));

    follow(phone, "とじる");
    // Closes the shop, which must still be there once the rewards page has gone.
    phone.tap("batsu");
    EXPECT_FALSE(phone.shows("button_free"));
}

TEST(RewardService, HearsOnlyOfProficientPlayersWithAnAdvertisingId) {
    Phone simulator{account().proficiency(1), {.device = {.isSimulator = true}}};
    simulator.openHub();
    const std::string query = "uid@adid-sim19190721&appname@peb3";
    // The check comes second and repeats the first query with the player's id added.
    EXPECT_THAT(urls(simulator, "/reward/"),
                ElementsAre(EndsWith("/rewards.php?" + query), EndsWith("/rewards_check.php?" + query + "&mid@1")));
    EXPECT_THAT(simulator.network.payloads("uid@adid"), ElementsAre(query, query + "&mid@1"));
    EXPECT_THAT(simulator.system.console, IsSupersetOf({"first : false", "OK"}));

    Phone beginner{account(), {.device = {.isSimulator = true}}};
    Phone device{account().proficiency(1)};
    // Each lacks one condition: the beginner the proficiency, the device the simulator's
    // advertising id.
    for (Phone* phone : {&beginner, &device}) {
        phone->openHub();
        EXPECT_THAT(urls(*phone, "/reward/"), IsEmpty());
    }
}

TEST(Settings, SwitchSoundAndMusicAndRememberIt) {
    Phone phone{account()};
    phone.openHub();
    phone.wait(4s);
    phone.tap("button_setting");
    phone.screenshot("settings");
    phone.tap("button_se_on");
    phone.tap("button_bgm_on");
    EXPECT_THAT(phone.audio.music(), Each(Pair(_, 0)));
    phone.tap("batsu");
    EXPECT_FALSE(phone.shows("window_shop_pop"));

    // Only what was stored survives this, so finding the "off" buttons afterwards shows that both
    // choices were read back.
    phone.restart();
    phone.openHub();
    phone.tap("button_setting");
    phone.screenshot("settings_off");
    phone.tap("button_se_off");
    phone.tap("button_bgm_off");
    EXPECT_THAT(phone.documents.files, IsSupersetOf({Pair("seVol", "1"), Pair("bgmVol", "0.8")}));
}

} // namespace
} // namespace pebpeb::test
