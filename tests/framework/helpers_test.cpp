/*
 * Tries the drawing, motion and text helpers on a simulated phone. Most tests draw into one group
 * under the engine's root and then read the nodes back: positions, colours, pictures or bounds.
 * Motions are judged after letting time pass, and the speech balloon by its rendered pixels, since
 * a seam cannot be seen in the tree of nodes.
 */
#include "framework/animation_clip.h"
#include "framework/balloon.h"
#include "framework/console.h"
#include "framework/digits.h"
#include "framework/display.h"
#include "framework/motion.h"
#include "framework/text_tools.h"
#include "framework/toolbox.h"
#include "support/phone.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <nlohmann/json.hpp>

namespace pebpeb::test {
namespace {

using testing::ElementsAre;

class Helpers : public testing::Test {
protected:
    std::vector<double> xsOfChildren() const {
        std::vector<double> xs;
        for (const Node child : group.children()) xs.push_back(child.x());
        return xs;
    }

    Phone phone{{.device = {.isSimulator = true}}};
    Node group = phone.engine().root().addGroup();
};

TEST_F(Helpers, AMissingPictureIsReportedAndShowsWhite) {
    Node picture;
    // The phone turns the report into a test failure, and this macro catches it and demands that
    // it names the path. The assignment happens inside, so the fallback picture can be checked
    // afterwards.
    EXPECT_NONFATAL_FAILURE(picture = setImage(group, "image/none.png"), "image/none.png");
    EXPECT_EQ(picture.picture(), "image/ui/white.png");
}

TEST_F(Helpers, DigitsLieByTheirAlignmentWithTheFirstOnTop) {
    for (const auto& [align, last] : {std::pair{Align::Center, 16}, {Align::Right, 32}, {Align::Left, -16}}) {
        allDelete(group);
        drawNumOld(group, 123, {}, align);
        // Children are listed from the bottom up, so the last digit comes first and the first
        // digit ends on top. Digits lie 16 apart: centred, 3, 2 and 1 are at 16, 0 and -16.
        EXPECT_THAT(xsOfChildren(), ElementsAre(last, last - 16, last - 32));
    }
    EXPECT_EQ(drawNum(group, "12", {100, 0}, {.align = Align::Right}), 100);
    // The three digits left by the loop are gone, so drawNum clears the group before it draws. It
    // also adds its digits in reading order, 1 at 81 and 2 at 100.
    EXPECT_THAT(xsOfChildren(), ElementsAre(81, 100));

    // drawNumOld adds to what the group holds, so the group has to be emptied first. The two
    // numbers drawn next stay side by side.
    allDelete(group);
    drawNumOld(group, -5, {}, Align::Center);
    drawNumOld(group, -7, {}, Align::Center, {"book"});
    EXPECT_THAT(phone.numbers("-"), ElementsAre("5"));
    EXPECT_THAT(phone.numbers("book"), ElementsAre("7"));
}

TEST_F(Helpers, AShadowIsAsDarkAsItsTextAllows) {
    const auto alphas = [&](Color color) {
        std::vector<int> found;
        for (const Node text : drawText(group, "a", {18, color}, {OperatingSystem::iOS}).children()) {
            found.push_back(text.color().alpha);
        }
        return found;
    };
    // The shadow comes first, below its text. Its alpha is 220 at most and no more than the text's
    // own, hence 128 for the second colour. Opaque black text gets no shadow.
    EXPECT_THAT(alphas(colors::white), ElementsAre(220, 255));
    EXPECT_THAT(alphas({0, 0, 0, 128}), ElementsAre(128, 128));
    EXPECT_THAT(alphas({0, 0, 0}), ElementsAre(255));
}

TEST_F(Helpers, AClipPlaysItsLoopsAndRemovesItself) {
    AnimationClip clip = addAnimationClip(group, {"image/loading/1.png", "image/loading/2.png"}, /*fps*/ 2, /*loop*/ 2);
    std::string shown;
    for (int call = 0; call < 10; ++call) {
        simpleAnimationFunc(clip);
        // The folder part of the path is 14 characters long, so this takes the picture's number. A
        // dash stands for a clip whose node is gone.
        shown += clip.node ? clip.node.picture().substr(14, 1) : "-";
    }
    // A picture lasts 2 calls, except that the first one shows for 3 at the start. After two
    // rounds the tenth call removes the node.
    EXPECT_EQ(shown, "111221122-");
}

TEST_F(Helpers, MotionsKeepTheirPeriodsAndASwingFinishesItsPass) {
    const Node strip = group.addGroup();
    const Node swinger = group.addGroup();
    const Node blinker = group.addGroup();
    repeatMotion(strip, 2000ms, {.x = -200});
    const Swing swing = repeatMotionB(swinger, 500ms, {.rotation = 50});
    roopMotion(blinker, 200ms, {{.x = 1}, {.y = 2}});

    phone.wait(60'500ms);
    // 60.5 seconds are 30 whole periods of 2 seconds and a quarter of the next: -200 / 4 = -50.
    // Drift from rounding to frames would exceed the tolerance over so many periods.
    EXPECT_NEAR(strip.x(), -50, 0.2);
    EXPECT_EQ(blinker.position(), (Point{1, 2}));
    swing.finish();
    phone.wait(700ms);
    // The 700ms leave room for one more pass of 500ms, after which the swing rests at its full 50
    // instead of stopping on the way.
    EXPECT_EQ(swinger.rotation(), 50);
}

TEST_F(Helpers, AGaugeKeepsItsLeftEdge) {
    const Node bar = makeGauge(group, {100, 10}, colors::ink, colors::white);
    updateGauge(1, 4, bar, Point{150, 20});
    // The full bar is 100 wide around x 150, so its left edge is at 100. A quarter is 25 wide and
    // starts at the same edge.
    EXPECT_EQ(bar.boundsOnScreen(), (Rect{100, 15, 25, 10}));
    updateGauge(0, 4, bar);
    EXPECT_FALSE(bar.visible());
}

TEST_F(Helpers, TheDumpListsThreeLevels) {
    print_ro(phone.game().platform, nlohmann::json::parse(R"({"a":1,"b":{"c":{"d":[2]}}})"));
    // Below the third level nothing is unfolded: the array in d is printed on one line as it
    // stands.
    EXPECT_THAT(phone.system.console,
                ElementsAre("-----print_r start-----", "object", "[a] => (number)1", "", "[b] =>", " \t[c] =>",
                            " \t \t[d] => (array)[2]", "", "", "-----print_r end-----"));
}

/// How often a line of pixels from `from` to `to` passes from white into something darker.
int darkenings(const Pixels& frame, Point from, Point to) {
    // Takes one sample to a pixel along the longer axis. The ends must lie at least one pixel
    // apart, or the share below divides zero by zero.
    const int steps = static_cast<int>(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)));
    int count = 0;
    // Starting as white makes a line that begins in the dark count once straight away.
    bool white = true;
    for (int step = 0; step <= steps; ++step) {
        const double share = static_cast<double>(step) / steps;
        const Color pixel = frame.at(static_cast<int>(std::lerp(from.x, to.x, share)),
                                     static_cast<int>(std::lerp(from.y, to.y, share)));
        // The darkest channel decides, and the margin down to 200 lets slightly tinted edge pixels
        // pass as white.
        const bool nowWhite = std::min({pixel.red, pixel.green, pixel.blue}) >= 200;
        count += white && !nowWhite;
        white = nowWhite;
    }
    return count;
}

TEST_F(Helpers, ASpeechBalloonShowsNoSeamAtAnySizeOfTheWindow) {
    // On black, a ray leaving the white paper should darken once and stay dark. A light gap in or
    // behind the outline shows as a second darkening.
    group.addRect(screen, {0, 0, 0});
    const Rect words = addSpeech(group, "ぺぶぺぶぺぶぺぶ", {250, 300}).boundsOnScreen();
    phone.wait(200ms);
    const Rect paper{words.left - 5, words.top - 5, words.width + 10, words.height + 10};
    // Fractional scales put the edges of the balloon's parts between pixels, where gaps could
    // appear.
    for (const double scale : {1.37, 1.5, 1.9, 2.3}) {
        const Pixels frame = phone.pixels(scale);
        int seams = 0;
        // Out through the top edge and the left edge, away from the corners: into the edge's outline, and no more.
        for (double x = paper.left + 14; x < paper.right() - 14; x += 0.5) {
            // The 1 taken off is the outline's own darkening, so a ray without a seam adds 0.
            seams += darkenings(frame, {x * scale, (paper.top + 2) * scale}, {x * scale, (paper.top - 12) * scale}) - 1;
        }
        for (double y = paper.top + 14; y < paper.bottom() - 14; y += 0.5) {
            seams +=
                darkenings(frame, {(paper.left + 2) * scale, y * scale}, {(paper.left - 12) * scale, y * scale}) - 1;
        }
        EXPECT_EQ(seams, 0) << scale;
    }
}

TEST(Explode, KeepsEmptyPieces) {
    // A separator at either end leaves an empty piece beside it, so positions in the result can be
    // relied on. Note the order of arguments: explode takes the separator first, split takes it
    // last.
    EXPECT_THAT(explode("coopIdSend", "coopIdSend12coopIdSend"), ElementsAre("", "12", ""));
    EXPECT_THAT(split("abc", ","), ElementsAre("abc"));
}

} // namespace
} // namespace pebpeb::test
