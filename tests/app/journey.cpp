/*
 * Plays through the game as an ordered list of chapters. A chapter has a name, a preparation that
 * may change the phone or the world behind the player's back, the player's own actions and, in
 * some, a check of the outcome. The actions are built from small helpers that wait until something
 * is within reach and throw `Sidetracked` when an alert or the deadline comes first. Later
 * chapters build on what earlier ones leave in the database, so their order matters.
 */
#include "journey.h"

#include "support/round_player.h"
#include "support/society.h"
#include "support/way_home.h"

#include <fmt/core.h>

#include <algorithm>

namespace pebpeb::test {
namespace {

constexpr AccountId me = 1;
constexpr AccountId askedByMe = 2;
constexpr AccountId askingMe = 3;

/// The player is quick, and acts in the first frame that allows it.
void await(Phone& phone, std::string_view what, const std::function<bool()>& there) {
    // The limit is 15 s on the engine's clock, which moves on as the phone is stepped.
    const Time deadline = phone.engine().now() + 15s;
    for (; !there(); phone.step(2)) {
        // An alert counts as a disturbance only while the condition is unmet. The loop tests the
        // condition first, which is what lets `answer` wait for an alert through this same
        // function.
        if (phone.alert() || phone.engine().now() > deadline) throw Sidetracked{fmt::format("no {}", what)};
    }
}

void tap(Phone& phone, std::initializer_list<std::string_view> pictures) {
    for (const std::string_view name : pictures) {
        // A picture may be visible before it can be used, so the wait also covers the fade and
        // whether it can be reached.
        await(phone, name, [&] { return !phone.game().gm.fading() && findWithinReach(phone, name); });
        phone.tap(findWithinReach(phone, name));
        phone.wait(200ms);
    }
}

void follow(Phone& phone, std::string_view words) {
    await(phone, words, [&] { return withinReach(phone, phone.findWebText(words)); });
    phone.wait(500ms);
    // The link is looked up afresh after the pause, since the page may have moved meanwhile. If it
    // is out of reach by then, nothing is tapped and no error is raised; the next step has to
    // notice.
    if (const Node link = phone.findWebText(words); withinReach(phone, link)) phone.tap(link);
}

void answer(Phone& phone, int button = 0) {
    await(phone, "alert", [&] { return phone.alert().has_value(); });
    // These alerts are not the one the chapter expects. They are thrown with their message before
    // a button is pressed, so the alert stays open for whoever catches the exception.
    if (phone.showsNetworkError() || phone.alert()->message == phone.game().text(Text::Busy)) {
        throw Sidetracked{phone.alert()->message};
    }
    phone.pressAlertButton(button);
}

void awaitPicture(Phone& phone, std::string_view name) {
    await(phone, name, [&] { return phone.shows(name); });
}

std::int64_t linkWith(Phone& phone, AccountId other) {
    // Without a row, `max` is null and `coalesce` turns it into -1, so a missing link reads as a
    // number too.
    return phone.world().number(fmt::format("SELECT coalesce(max(`case`), -1) FROM coops WHERE idb = {}", other));
}

auto linkIs(AccountId other, LinkCase state) {
    // Captured by copy, because the check runs long after this call has returned.
    return [=](Phone& phone) { return linkWith(phone, other) == static_cast<int>(state); };
}

auto taps(std::vector<std::string_view> pictures) {
    // The vector moves into the closure, but its elements are only views, so the names must
    // outlive the chapter. String literals do.
    return [pictures = std::move(pictures)](Phone& phone) {
        for (const std::string_view name : pictures) tap(phone, {name});
    };
}

/// A few catches, and then the time runs out.
void playBriefly(Phone& phone) {
    tap(phone, {"home_play", "button_lv1", "button_start"});
    awaitPicture(phone, "ui/start");
    RoundPlayer player{phone};
    // Playing stops after 4 s on the engine's clock, not at a number of catches.
    const Time tired = phone.engine().now() + 4s;
    player.playUntil([&] { return phone.engine().now() > tired; });
    // Ends any touch still held, so that nothing more is caught while the round runs out. The loop
    // after it has no deadline: it goes on until the curtain has landed or an alert appears.
    phone.touch(Phase::Cancelled, {});
    while (!player.curtainHasLanded() && !phone.alert()) phone.step(5);
}

void sleepAndRestart(Phone& phone, std::chrono::seconds time) {
    // Time passes before the restart, so that the app starts on the later date.
    phone.world().pass(time);
    phone.restart();
}

std::vector<Chapter> firstDay() {
    // The rows are written before the restart, so that the app loads them as it starts. Later
    // parts rely on them: mission 35 must be open for the mission reward, and the 1000 diamonds
    // pay in the shops.
    const auto promote = [](Phone& phone) {
        addCrowd(phone.world(), 10);
        // Far enough for every view, with missions that count hearts bought, given and taken.
        phone.world().sql(R"(REPLACE INTO missions VALUES (1, '{"35":[0,0],"55":[0,0],"75":[0,0]}', 80);
                             UPDATE players SET diamond = 1000 WHERE id = 1)");
        sleepAndRestart(phone, 24h);
    };
    // The log-in check adds 86,400 seconds, one day, to the epoch: the same span that `promote`
    // lets pass.
    return {
        {"registration", &Phone::restart, goHome, [](Phone& phone) { return phone.storedAccount().name == "ぺぶ"; }},
        {"first round", &Phone::skipTips, playBriefly},
        {"refill", [](Phone& phone) { phone.world().pass(20min); }, [](Phone& phone) { phone.putAway(1s); },
         [](Phone& phone) { return phone.game().PLAYERS->play == PLAYMAX; }},
        {"log-in bonus", promote, goHome,
         [](Phone& phone) { return phone.game().PLAYERS->login > testEpoch + 86'400; }},
    };
}

std::vector<Chapter> missions() {
    // Changes the mission in the running game, not in the database. `at` needs mission 35 to be
    // open, which `promote` has seen to.
    const auto reachTarget = [](Phone& phone) { phone.game().MISSIONS->data.at(35).progress = 5; };
    const auto collect = [](Phone& phone) {
        tap(phone, {"home_mission"});
        awaitPicture(phone, "mission_clear");
    };
    const auto eased = [](Phone& phone) {
        return std::ranges::any_of(phone.storedMissions().data, [](auto& open) { return open.second.easeStep > 0; });
    };
    // This chapter has no separate check: if the ranking list does not appear, `awaitPicture`
    // throws.
    const auto postScore = [](Phone& phone) {
        playBriefly(phone);
        tap(phone, {"ok"});
        answer(phone);
        tap(phone, {"button_more"});
        awaitPicture(phone, "ranking_list_1");
    };
    return {
        {"mission reward", reachTarget, collect,
         [](Phone& phone) { return !phone.storedMissions().data.contains(35); }},
        {"ease step", {}, taps({"home_mission", "button_missionhelp", "ok"}), eased},
        {"round and score post", {}, postScore},
    };
}

std::vector<Chapter> shops() {
    const auto exchange = [](Phone& phone) {
        tap(phone, {"button_plus", "button_trade"});
        answer(phone);
    };
    const auto buyDiamonds = [](Phone& phone) {
        // The shop takes up by itself what has been paid for already.
        const bool paid = phone.store().keptCount() > 0;
        tap(phone, {"button_plus", "button_dia"});
        if (!paid) {
            tap(phone, {"button_buy"});
            answer(phone, 1);
        }
        answer(phone);
    };
    const auto consent = [](Phone& phone) { phone.documents.files["paymentCheck1"] = "OK"; };
    // Both halves are needed: a row in `products` shows that the purchase was recorded, and an
    // empty store that it was also finished.
    const auto delivered = [](Phone& phone) {
        return phone.world().number("SELECT count(*) FROM products") > 0 && phone.store().keptCount() == 0;
    };
    const auto ownsEquipment = [](Phone& phone) {
        return std::ranges::any_of(phone.game().CUSTOMS->equip, [](auto& owned) { return owned.second > 0; });
    };
    return {
        {"heart exchange", {}, exchange, [](Phone& phone) { return phone.game().PLAYERS->stock > 0; }},
        {"diamond purchase", consent, buyDiamonds, delivered},
        {"upgrade", {}, taps({"home_custom", "custom_lv_up", "ok"}), ownsEquipment},
        {"slot",
         {},
         taps({"home_custom", "custom_item", "custom/0", "ok"}),
         [](Phone& phone) { return phone.game().CUSTOMS->itemlv == 1; }},
    };
}

std::vector<Chapter> friends() {
    const auto request = [](Phone& phone) {
        tap(phone, {"home_friend", "button_add_friend"});
        phone.type(std::to_string(askedByMe));
        tap(phone, {"ok"});
        answer(phone);
    };
    // The request comes from the other side, so the player finds it waiting and can accept it.
    const auto beAsked = [](Phone& phone) { addLink(phone.world(), askingMe, me, LinkCase::Pending); };
    const auto accept = [](Phone& phone) {
        tap(phone, {"home_friend", "button_friend_send", "friend_list"});
        answer(phone);
        answer(phone);
    };
    const auto give = [](Phone& phone) {
        tap(phone, {"home_friend", "friend_list", "button_present_list"});
        answer(phone);
    };
    // Counts the presents of all players. That is enough here because the inbox chapter, which
    // adds presents by hand, comes later.
    const auto given = [](Phone& phone) { return phone.world().number("SELECT count(*) FROM presents") > 0; };
    const auto compare = [](Phone& phone) {
        tap(phone, {"home_ranking", "ranking_time_all", "ranking_order_all", "ranking_order_frontback",
                    "ranking_order_friend", "mark_friend", "batsu"});
    };
    // Needs the friendship from the acceptance chapter, and comes last because the gift needs it
    // too. Three alerts follow one another, each answered with its first button.
    const auto dissolve = [](Phone& phone) {
        tap(phone, {"home_friend", "button_friend_delete", "batsu"});
        for (int alerts = 0; alerts < 3; ++alerts) answer(phone);
    };
    return {
        {"friend request", {}, request, linkIs(askedByMe, LinkCase::Pending)},
        {"acceptance", beAsked, accept, linkIs(askingMe, LinkCase::Friends)},
        {"gift", {}, give, given},
        {"rankings", {}, compare},
        {"dissolving", {}, dissolve, linkIs(askingMe, LinkCase::Ended)},
    };
}

std::vector<Chapter> inboxAndPages() {
    // Two presents from different senders, one of them 0, give the button that takes all more than
    // one row to handle.
    const auto receive = [](Phone& phone) {
        addPresent(phone.world(), askingMe, me, 1);
        addPresent(phone.world(), 0, me, 3);
    };
    const auto takeAll = [](Phone& phone) {
        // The hub counts the presents as it is entered.
        tap(phone, {"home_mission", "button_back", "home_present"});
        awaitPicture(phone, "present_list");
        tap(phone, {"button_present_all"});
        answer(phone);
    };
    // Open presents are those with `qty` above 0, so a sum of 0 means that none is left, even
    // though the rows remain.
    const auto taken = [](Phone& phone) {
        return phone.world().number("SELECT sum(qty) FROM presents WHERE mid = 1") == 0;
    };
    const auto visitCommunity = [](Phone& phone) {
        tap(phone, {"home_community"});
        follow(phone, "フレンド申請");
        tap(phone, {"ok"});
        answer(phone);
    };
    const auto visitRewards = [](Phone& phone) {
        tap(phone, {"button_plus", "button_dia", "button_free"});
        follow(phone, "ホームへ");
    };
    return {
        {"inbox", receive, takeAll, taken},
        {"settings", {}, taps({"button_setting", "button_se_on", "button_bgm_on", "batsu"})},
        {"community page", {}, visitCommunity},
        {"reward page", {}, visitRewards},
    };
}

} // namespace

std::vector<Chapter> journey() {
    std::vector<Chapter> chapters;
    // The list holds pointers to functions of one signature, called in this order. A part placed
    // earlier could miss its groundwork, such as the diamonds from `firstDay` that `shops` spends.
    for (const auto part : {firstDay, missions, shops, friends, inboxAndPages}) {
        // The temporary vector lives until the end of the statement, long enough for its chapters
        // to be moved out.
        std::ranges::move(part(), std::back_inserter(chapters));
    }
    return chapters;
}

} // namespace pebpeb::test
