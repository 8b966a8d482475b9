/*
 * Plays whole rounds with a RoundPlayer and checks what must hold from the start to the curtain.
 * It covers which pictures a level brings up, whether the pile stays in the beaker and comes to
 * rest, whether a seed decides the score, and whether leaving a round early affects the next. Much
 * of this rests on repeatable play: with the same seed and the same steps, the same things must
 * happen in the same places.
 */
#include "engine/stage.h"
#include "support/round_player.h"
#include "support/sight.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <numeric>

namespace pebpeb::test {
namespace {

using namespace testing;

/// Between the beaker's walls and above its floor, up to the top of the screen.
bool inBeaker(Node thing) {
    // Y grows downward, so a thing at 130 or less is still on its way in and need only be on the
    // screen. Further down, the walls and the floor count.
    const bool belowRim = thing.y() > 130;
    return belowRim ? Rect{20, 0, 280, 415}.contains(thing.position()) : screen.contains(thing.position());
}

std::set<std::string> picturesShown(const Phone& phone) {
    std::set<std::string> paths;
    for (const Node node : visibleNodes(phone.engine().root(), [](Node each) { return !each.picture().empty(); })) {
        paths.emplace(node.picture());
    }
    return paths;
}

/// How far each thing moves to and fro within five seconds. A steady slide does not count.
std::vector<double> trembling(Phone& phone, const std::vector<Node>& pile) {
    std::vector<std::vector<Point>> tracks(pile.size());
    for (int frame = 0; frame < 5 * framesPerSecond; ++frame, phone.step()) {
        for (std::size_t i = 0; i < pile.size(); ++i) tracks[i].push_back(pile[i].position());
    }
    std::vector<double> detours;
    for (const std::vector<Point>& track : tracks) {
        const double way =
            std::transform_reduce(track.begin() + 1, track.end(), track.begin(), 0.0, std::plus{}, distance);
        detours.push_back(way - distance(track.front(), track.back()));
    }
    return detours;
}

/// What the first seconds of a round look and sound like, from a fixed seed.
std::string openingOf(Phone& phone) {
    // Asks again each frame until the game accepts the change of view, since a round may be left
    // in the middle of anything.
    phone.waitUntil([&] { return phone.game().gm.setView(ViewId::mode_game, Post{.rank = 2}); });
    const Node before = phone.game().gm.camera.children().back();
    // The handle turns false once its node is gone. The seed is set only after that, so that the
    // old view can take no more draws from it.
    phone.waitUntil([&] { return !before; });
    phone.engine().random = Random{7};
    // Only sounds that do not repeat are counted, and those played earlier are subtracted, so what
    // came before does not enter the description.
    const auto effectsPlayed = [&] {
        return std::ranges::count(phone.audio.played, 0, &HeadlessAudio::Playing::repeats);
    };
    const auto effectsBefore = effectsPlayed();

    RoundPlayer player{phone};
    const Time end = phone.engine().now() + 12s;
    player.playUntil([&] { return phone.engine().now() >= end; });
    std::string seen = fmt::format("{} with {} bodies, {} nodes and {} sounds", PrintToString(phone.numbers("book")),
                                   phone.engine().physics.bodyCount(), phone.engine().stage().nodeCount(),
                                   effectsPlayed() - effectsBefore);
    // Codes and exact positions go into the text, so a single different draw or a pile that
    // settled otherwise makes two openings unequal.
    for (const Node thing : player.things()) seen += fmt::format(" {}@{},{}", codeOf(thing), thing.x(), thing.y());
    return seen;
}

class WholeRound : public TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(AtLevel, WholeRound, Values(1, 2, 3));

TEST_P(WholeRound, MeetsAllThatTheLevelOffersAndStaysInTheBeaker) {
    const int level = GetParam();
    Phone phone{account()};
    enterRound(phone, level);
    RoundPlayer player{phone};
    player.awaitStart();

    const std::set<std::string> atStart = picturesShown(phone);
    // What each of the moments looks like when the player first meets it.
    const std::map<std::string, std::string> moments{{"image/effect/eff_1_1.png", "burst"},
                                                     {"image/effect/evol_1_1.png", "stone"},
                                                     {"image/effect/fever_screenA.png", "fever"},
                                                     {"image/effect/mix.png", "mutation"},
                                                     {"image/chara/96_3.png", "fireworks"},
                                                     {"image/effect/evol.png", "evolution"},
                                                     {"image/ui/bonus.png", "bonus"}};
    std::set<std::string> met;
    int frame = 0;
    player.playUntil([&] {
        // Looks at every third frame only, and no longer once the curtain is down.
        if (++frame % 3 != 0 || player.curtainHasLanded()) return false;
        for (const std::string& path : picturesShown(phone)) {
            // The insertion succeeds only the first time a path is seen, which gives one
            // screenshot for each moment.
            if (met.insert(path).second && moments.contains(path)) {
                phone.screenshot(fmt::format("round{}_{}", level, moments.at(path)));
            }
        }
        EXPECT_THAT(player.things(), Each(Truly(inBeaker)));
        // Ends the round at the first failure, or a thing outside the beaker would be reported
        // again at each further look.
        return HasFailure();
    });

    EXPECT_THAT(
        met, IsSupersetOf({"image/effect/eff_1_1.png", "image/effect/evol_1_1.png", "image/effect/fever_screenA.png"}));
    // These follow the levels: mutation and fireworks begin at level 2, evolution at level 3.
    // Meeting one too early fails just as missing it does.
    EXPECT_EQ(met.contains("image/effect/mix.png"), level >= 2);
    EXPECT_EQ(met.contains("image/chara/96_3.png"), level >= 2);
    EXPECT_EQ(met.contains("image/effect/evol.png"), level == 3);

    // Only the bred kinds may be read in the middle of the round.
    std::erase_if(
        met, [&](const std::string& path) { return atStart.contains(path) || phone.system.preloaded.contains(path); });
    EXPECT_THAT(met, Each(StartsWith("image/chara/")));
}

TEST_P(WholeRound, APileComesToRestInTheBeakerHoweverItWasShaken) {
    Phone phone{
        account().owning({.equip = {{28, 30}}, .equipset = {28}, .item = {{8, 1}, {14, 1}}, .itemset = {8, 14}})};
    enterRound(phone, GetParam());
    RoundPlayer player{phone};
    player.awaitStart();
    const std::vector<Node> pile = player.things();
    phone.wait(10s);
    EXPECT_THAT(trembling(phone, pile), Each(Lt(2)));

    const Point before = pile.back().position();
    for (int shake = 0; shake < 100; ++shake) {
        phone.send(AccelerometerEvent{.isShake = true});
        // The gaps between shakes run from 0 to 11 frames and start over, so shakes come both
        // within one frame and well apart, 534 frames in all.
        phone.step(shake % 12);
    }
    phone.wait(10s);
    // Shows that the shaking did move the pile; otherwise its calm afterwards would prove nothing.
    EXPECT_GT(distance(pile.back().position(), before), 5);
    EXPECT_THAT(pile, Each(Truly(inBeaker)));
    EXPECT_THAT(trembling(phone, pile), Each(Lt(2)));
}

TEST(Round, TheSameSeedGivesTheSameScore) {
    const auto scoreWith = [](std::uint64_t seed, int level) {
        Phone phone{account(), {.seed = seed}};
        enterRound(phone, level);
        RoundPlayer{phone}.playUntil([&] { return phone.shows("curtain"); });
        return phone.numbers("book").front();
    };
    const std::string score = scoreWith(5, 1);
    EXPECT_EQ(scoreWith(5, 1), score);
    // A different seed has to give a different score, or the equality above could hold for a round
    // that ignores its seed.
    EXPECT_NE(scoreWith(6, 1), score);
    // Food, evolution and mutation draw too.
    EXPECT_EQ(scoreWith(5, 3), scoreWith(5, 3));
}

TEST(Round, LeavingAtAnyMomentLeavesNothingToTheNextRound) {
    Phone phone{account().owning({.item = {{13, 1}}, .itemset = {13}})};
    enterRound(phone, 2);
    // The opening of a round entered without trouble is the measure for the others. Each later one
    // must match it to the letter, whatever was left behind.
    const std::string undisturbed = openingOf(phone);

    for (const char* moment : {"t2", "eff_1_1", "fever_catinC", "fever_screenA", "ui/timeup", "curtain"}) {
        enterRound(phone, 1);
        // Stops the test if the moment never came, as leaving at some other point would not show
        // what is meant here.
        ASSERT_TRUE(RoundPlayer{phone}.playUntil([&] { return phone.shows(moment); })) << moment;
        EXPECT_EQ(openingOf(phone), undisturbed) << moment;
    }

    // Left alone, the start item sets off the bonus chain.
    enterRound(phone, 1);
    const RoundPlayer idle{phone};
    // Nobody presses anything, so the fireworks from the start item are still there when the time
    // is up.
    phone.waitUntil([&] { return idle.timeIsUp(); });
    EXPECT_THAT(idle.things(), Contains(ResultOf(codeOf, fireworksNo)));
    phone.waitUntil([&] { return phone.shows("bonus"); }, 3s);
    EXPECT_EQ(openingOf(phone), undisturbed);

    phone.tap("button_pose");
    phone.tap("button_exit");
    phone.tap("ok");
    phone.settle();
    EXPECT_EQ(phone.view(), ViewId::mode_home);
    // No body may outlive the round, or it would be in the way of the next pile.
    EXPECT_EQ(phone.engine().physics.bodyCount(), 0);
    EXPECT_EQ(openingOf(phone), undisturbed);
}

TEST(Round, ClosingTheWindowInAFeverEndsItThere) {
    Phone phone{account()};
    enterRound(phone, 1);
    RoundPlayer player{phone};
    ASSERT_TRUE(player.playUntil([&] { return player.inFever() && phone.shows("feverpower"); }));
    phone.send(SystemEvent::Exit);
    const std::size_t sounds = phone.audio.played.size();
    // Fifteen seconds outlast the ten of a fever, so its end would fall within them, and even that
    // must add no sound once the window is closed.
    phone.wait(15s);
    EXPECT_TRUE(phone.system.exited);
    EXPECT_EQ(phone.audio.played.size(), sounds);
}

} // namespace
} // namespace pebpeb::test
