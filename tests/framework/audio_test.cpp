/*
 * Plays music on a simulated phone and compares the pieces sounding, with their volumes, to what
 * is expected. Fades advance with the phone's steps, so a test starts one, steps part of the way
 * and reads the levels. The volume tests also restart the phone, which makes the game read its
 * settings back from the stored documents.
 */
#include "support/phone.h"

#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;

auto at(std::string_view piece, double volume) {
    return Pair(piece, DoubleNear(volume, 1e-9));
}

TEST(Music, FadesOverFadesOutAndComesBack) {
    Phone phone;
    BGMPlayer& bgm = phone.game().bgm;
    bgm.switchTo(music::home);
    phone.step(2);
    bgm.switchTo(music::home);
    EXPECT_THAT(phone.audio.music(), ElementsAre(at(music::home, 0.8)));
    // Switching to the piece that is already playing must not start it over.
    EXPECT_EQ(phone.audio.timesPlayed(music::home), 1);

    bgm.load(music::stage);
    bgm.play(4);
    phone.step(2);
    // Over 4 frames the volume of 0.8 changes by 0.2 at a time, and two steps make one such
    // change. The same holds for the stop below: 0.8 / 25 = 0.032, leaving 0.768.
    EXPECT_THAT(phone.audio.music(), ElementsAre(at(music::home, 0.6), at(music::stage, 0.2)));
    phone.step(3);
    EXPECT_THAT(phone.audio.music(), ElementsAre(at(music::stage, 0.8)));

    bgm.stop(25);
    phone.step(2);
    EXPECT_THAT(phone.audio.music(), ElementsAre(at(music::stage, 0.768)));
    phone.step(24);
    EXPECT_FALSE(bgm.isFade());
    // A piece that has faded out stays loaded at volume 0, which is why play(0) can bring it back
    // at once.
    EXPECT_THAT(phone.audio.music(), ElementsAre(at(music::stage, 0)));

    bgm.play(0);
    EXPECT_THAT(phone.audio.music(), ElementsAre(at(music::stage, 0.8)));
    bgm.free();
    EXPECT_FALSE(bgm.isPlay());
    EXPECT_TRUE(phone.audio.music().empty());
}

TEST(Volumes, TheSwitchesHoldThroughAFadeAndARestart) {
    Phone phone;
    phone.openTitle();
    ASSERT_TRUE(phone.game().bgm.isFade());
    phone.game().bgm.toggle();
    phone.game().sound.toggle();
    // Off and on again ends at 1, not at the default of 0.5, as the restart shows.
    phone.game().sound.toggle();
    phone.step(5);
    EXPECT_TRUE(phone.game().bgm.isFade()) << "the switch leaves the fade to run its course";
    phone.step(100);
    EXPECT_THAT(phone.audio.music(), ElementsAre(at(music::title, 0)));
    EXPECT_EQ(phone.documents.files["bgmVol"], "0");
    EXPECT_TRUE(phone.documents.notBackedUp.contains("bgmVol"));

    phone.restart();
    EXPECT_EQ(phone.game().bgm.volume(), 0);
    EXPECT_EQ(phone.game().sound.volume(), 1);
}

TEST(Volumes, AStoredTextThatIsNoNumberGivesTheDefault) {
    Phone phone;
    // "nan" is a text that number parsers commonly accept, yet it has to be refused like "loud".
    phone.documents.files = {{"bgmVol", "loud"}, {"seVol", "nan"}};
    phone.restart();
    EXPECT_EQ(phone.game().bgm.volume(), 0.8);
    EXPECT_EQ(phone.game().sound.volume(), 0.5);
}

} // namespace
} // namespace pebpeb::test
