/*
 * Checks the ranking by turning the visible rows back into short lines of text and comparing them
 * tab by tab. Rivals and links are put into the world before the view is entered, and the tabs
 * then choose the level, the circle of players and the kind of score. Further tests look at where
 * the list opens and scrolls, at the space beside long ranks, at the cards behind the rows and at
 * loads that fail.
 */
#include "support/sight.h"
#include "views/social/social_fixture.h"

#include <fmt/core.h>

namespace pebpeb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Old enough for the second score of a level to have lapsed, while the first still counts.
constexpr UnixTime twoDaysAgo = testEpoch - 2 * 86'400;

class RankingView : public SocialFixture {
protected:
    // The first number of a score is the best of all time, the second the recent one. At level 2
    // the player has 600 for all time, but the 450 is two days old and shows as 0.
    RankingView()
        : SocialFixture(account()
                            .named("Me")
                            .proficiency(20)
                            .scored(1, {3050, 3050, testEpoch})
                            .scored(2, {600, 450, twoDaysAgo})) {}

    AccountId addRival(const std::string& name, Account::Scores atLevel2) {
        return world.add(account().named(name).proficiency(25).scored(2, atLevel2)).id;
    }

    /// Each row that is not vacant as "plate name score", and last the player's own bar.
    std::vector<std::string> rows() const {
        std::vector<std::string> found;
        // Text in the default colour marks a score. Its parent is the row, whose children give the
        // other parts.
        const auto isScore = [](Node node) { return !node.text().empty() && node.color() == Color{}; };
        for (const Node score : visibleNodes(phone.game().gm.camera, isScore)) {
            std::string line;
            for (const Node part : score.parent().children()) line += describe(part);
            // Vacant rows hold dashes. Every part begins with a space, so the first character of
            // the line is dropped.
            if (line.find("-----") == line.npos) found.push_back(line.substr(1));
        }
        return found;
    }

private:
    // The order of the checks matters: the friend mark has a picture too and would otherwise be
    // taken for a plate. A part with neither text nor picture is a rank made up of digit pictures.
    // A plate is named by what lies between the last underscore and the dot, so
    // ranking_list_my.png becomes [my].
    static std::string describe(Node part) {
        if (!part.text().empty()) return fmt::format(" {}", part.text());
        if (part.picture().ends_with("mark_friend.png")) return " friend";
        if (part.picture().empty()) return " #" + visibleNumbers(part, "combo").at(0);
        const std::string_view file = part.picture().substr(part.picture().rfind('_') + 1);
        return fmt::format(" [{}]", file.substr(0, file.find('.')));
    }
};

TEST_F(RankingView, TheTabsChooseWhoIsComparedAndByWhichScore) {
    addRival("Ann", {900, 500, testEpoch});
    addLink(world, me, addRival("Bob", {800, 500, testEpoch}), LinkCase::Friends);
    addRival("Cy", {700, 300, testEpoch});
    addRival("Old", {1000, 999, twoDaysAgo});
    enter(ViewId::mode_ranking, {.rank = 2});
    phone.screenshot("ranking");
    // Ann and Bob tie at 500 and share rank 1, so Cy is third. Their order is open, hence the
    // unordered match. Old's 999 has lapsed and he is missing.
    EXPECT_THAT(rows(), testing::UnorderedElementsAre("[1] Ann 500", "[1] Bob 500 friend", "[3] Cy 300", "-- Me 0"));
    tap("ranking_order_all");
    EXPECT_THAT(rows(), testing::UnorderedElementsAre("[1] Ann 500", "[1] Bob 500 friend", "[3] Cy 300", "-- Me 0"));
    tap("ranking_time_all");
    // By all-time scores Old leads with 1000. From rank 4 on the rank is written in digits, and
    // the player has both a row and the bar.
    EXPECT_THAT(rows(), ElementsAre("[1] Old 1000", "[2] Ann 900", "[3] Bob 800 friend", "[4] #4 Cy 700",
                                    "[my] #5 Me 600", "#5 Me 600"));
    tap("ranking_order_friend");
    EXPECT_THAT(rows(), ElementsAre("[1] Bob 800 friend", "[2] Me 600", "#2 Me 600"));
    tap("button_lv3");
    phone.screenshot("ranking_empty");
    EXPECT_THAT(rows(), ElementsAre("-- Me 0"));
    // Nobody has a score at level 3, so the list is filled with vacant plates.
    EXPECT_EQ(phone.findAll("ranking_list_4").size(), 8U);

    phone.network.log.clear();
    tap("button_lv2");
    EXPECT_EQ(rows().size(), 3U);
    // Level 2 was loaded before and is drawn again without a request.
    EXPECT_THAT(phone.network.log, IsEmpty());
}

TEST_F(RankingView, OpensOnThePlayersOwnRowAndKeepsNamesInTheirRows) {
    addCrowd(world, 70);
    enter(ViewId::mode_ranking);
    phone.screenshot("ranking_full");
    // The list opens scrolled to the player's own row, and choosing a tab brings it to the top.
    EXPECT_EQ(phone.find("ranking_list_my").boundsOnScreen().centre().y, 205);
    EXPECT_THAT(rows(), testing::Contains("[my] #41 Me 3050")) << "ranked among all, not among the rows shown";

    tap("ranking_order_all");
    phone.screenshot("ranking_full_top");
    EXPECT_EQ(phone.find("ranking_list_1").boundsOnScreen().top, 0);
    for (const Node plate : phone.findAll("ranking_list_4")) {
        EXPECT_EQ(plate.parent().boundsOnScreen(), plate.boundsOnScreen());
    }
    phone.tapAt({218, 445});
    phone.wait(1s);
    EXPECT_FALSE(phone.shows("window_shop_pop")) << "the row behind the player's own bar";
    scrollToEnd();
    phone.screenshot("ranking_full_end");
    EXPECT_FALSE(phone.shows("window_shop_pop")) << "a drag that began on a row";
    EXPECT_EQ(phone.findAll("ranking_list_4").size(), 46U);
    EXPECT_EQ(phone.findAll("ranking_list_4").back().boundsOnScreen().bottom(), 410);
}

TEST_F(RankingView, ARankOfFourDigitsKeepsClearOfTheName) {
    addCrowd(world, 1100);
    enter(ViewId::mode_ranking);
    const auto isScore = [](Node node) { return !node.text().empty() && node.color() == Color{}; };
    int longRanks = 0;
    for (const Node score : visibleNodes(phone.game().gm.camera, isScore)) {
        std::optional<Rect> digits, name;
        for (const Node part : score.parent().children()) {
            if (part.picture().empty() && part.text().empty() && part.childCount() > 0) digits = part.boundsOnScreen();
            if (!part.text().empty() && part != score) name = part.boundsOnScreen();
        }
        // Rows without a written rank or a name have nothing that could collide.
        if (!digits || !name) continue;
        longRanks += visibleNumbers(score.parent(), "combo").at(0).size() == 4;
        EXPECT_LE(digits->right(), name->left) << score.text();
    }
    // The player's own bar gives one long rank at most, so more than one proves that rows of the
    // list were measured too.
    EXPECT_GT(longRanks, 1);
}

TEST_F(RankingView, ACardOffersARequestToStrangersOnly) {
    // Both rivals have an all-time score alone, which is why the test changes to that tab. Bob
    // gets id 2 and Ann id 3.
    addLink(world, me, addRival("Bob", {800}), LinkCase::Friends);
    world.sql(fmt::format("DELETE FROM missions WHERE id = {}", addRival("Ann", {900})));
    enter(ViewId::mode_ranking, {.rank = 2});
    tap("ranking_time_all");
    tapText("Me");
    EXPECT_FALSE(phone.shows("window_shop_pop"));

    tapText("Bob");
    phone.screenshot("ranking_card");
    EXPECT_THAT(phone.numbers("book"), ElementsAre("25"));
    // For a friend this button opens no dialog, so the next tap closes the card itself.
    tap("button_send");
    tap("batsu");

    tapText("Ann");
    // Without a missions row the card falls back to 0 in place of the 25 she was made with.
    EXPECT_THAT(phone.numbers("book"), ElementsAre("0"));
    tap("button_send");
    tap("ok");
    EXPECT_EQ(readAlert(), text(Text::FriendRequestSent));
    // The dialog opened from the card already holds Ann's id, so ok is enough. The pending row
    // names her, 3, as the larger id.
    EXPECT_EQ(world.number("SELECT idb FROM coops WHERE `case` = 0"), 3);
}

TEST_F(RankingView, AFailedLoadLeadsToTheTitle) {
    enter(ViewId::mode_ranking);
    for (const Fate& fate : {Fate::dropped(), Fate::answered("<html>")}) {
        for (const std::string load : {"getTime", "table@coops", "load&table@masters"}) {
            phone.network.spoil(load, fate);
            enter(ViewId::mode_ranking);
            // Some of these loads fail on entry, others not until a tab needs them.
            if (!phone.alert()) tap("ranking_order_all");
            EXPECT_EQ(readAlert(), text(Text::NetworkError)) << load;
            EXPECT_EQ(phone.view(), ViewId::mode_title) << load;
            phone.network.heal();
        }
    }
    phone.network.spoil("rankfb");
    enter(ViewId::mode_ranking);
    phone.wait(10s);
    EXPECT_EQ(readAlert(1), text(Text::Busy));
    EXPECT_EQ(phone.view(), ViewId::mode_title);
}

} // namespace
} // namespace pebpeb::test
