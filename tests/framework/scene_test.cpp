/*
 * Checks how views are swapped behind a fading sheet, and how the loading display blocks touches
 * and asks the player about long waits. The scene tests step a manager frame by frame while a
 * recording view writes each call into a diary string: an opening bracket with the rank on entry,
 * a dot for a frame, a letter for a touch and a closing bracket on leaving. The loading tests run
 * a whole game on a simulated phone and let its time pass.
 */
#include "framework/alerts.h"
#include "support/phone.h"

#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

class Diarist : public View {
public:
    Diarist(Game& owner, Node group, std::string& diary, std::function<void()> onInit = {})
        : View(owner, group), diary_(diary), onInit_(std::move(onInit)) {}

    void init(const Post& post) override {
        // A post without a rank is written as 0, which is how the tests see that nothing was
        // handed on.
        diary_ += "(" + std::to_string(post.rank.value_or(0));
        if (onInit_) onInit_();
    }
    void play() override { diary_ += "."; }
    void touch(const Touch&) override { diary_ += "t"; }
    void final() override { diary_ += ")"; }

private:
    std::string& diary_;
    std::function<void()> onInit_;
};

TEST(SceneManager, ChangesViewsInFifteenFramesAndTakesNoRequestMeanwhile) {
    Phone phone;
    std::string diary;
    const Node root = phone.engine().root().addGroup();
    SceneManager gm{root, [&](ViewId, Node group) { return group.own<Diarist>(phone.game(), group, diary); }};
    const Node sheet = root.children().at(2).children().at(0);
    gm.setView(ViewId::mode_logo);
    for (int frame = 0; frame < 15; ++frame) gm.play();

    diary.clear();
    gm.setView(ViewId::mode_game, Post{.rank = 2});
    gm.setView(ViewId::mode_ranking);
    std::vector<double> alphas;
    for (int frame = 0; frame < 15; ++frame) {
        gm.play();
        gm.touch({});
        alphas.push_back(sheet.alpha());
        // After the fifteenth step the change is over and a request would be taken again, so the
        // last round does not ask.
        if (frame < 14) {
            EXPECT_FALSE(gm.setView(ViewId::mode_title));
        }
    }
    // The sheet rises in steps of 0.2, stays at 1 for three frames and falls again. The swap falls
    // in the eighth frame, the middle one of those three: the old view has played eight times by
    // then, and the new one plays in the remaining seven.
    const std::vector<double> expected{0, 0, .2, .4, .6, .8, 1, 1, 1, .8, .6, .4, .2, 0, 0};
    EXPECT_THAT(alphas, Pointwise(DoubleNear(1e-9), expected));
    EXPECT_EQ(diary, "........)(2.......t") << "the later request wins and inherits the earlier one's post";
    EXPECT_EQ(gm.nowView(), ViewId::mode_ranking);
    EXPECT_EQ(gm.camera.childCount(), 1);

    diary.clear();
    gm.setView(ViewId::mode_ranking);
    for (int frame = 0; frame < 8; ++frame) gm.play();
    EXPECT_EQ(diary, "........)(0") << "a view may ask for itself, and a post is handed on once";
}

TEST(SceneManager, DropsWhatAViewAsksForWhileItIsEntered) {
    Phone phone;
    std::string diary;
    const Node root = phone.engine().root().addGroup();
    SceneManager gm{root, [&](ViewId id, Node group) {
                        return group.own<Diarist>(phone.game(), group, diary, [&gm, id] {
                            if (id == ViewId::mode_game) gm.setView(ViewId::mode_title, Post{.rank = 3});
                        });
                    }};
    gm.setView(ViewId::mode_game, Post{.rank = 2});
    // Thirty frames are two full changes, so a request accepted during entry would have replaced
    // the view by now.
    for (int frame = 0; frame < 30; ++frame) gm.play();
    EXPECT_EQ(gm.nowView(), ViewId::mode_game);

    diary.clear();
    gm.setView(ViewId::mode_ranking);
    for (int frame = 0; frame < 8; ++frame) gm.play();
    // The 0 shows that the dropped request left nothing behind: its rank of 3 does not reach the
    // next view.
    EXPECT_EQ(diary, "........)(0");
}

TEST(NowLoading, BlocksInputAndAsksAfterEveryTenSecondsOfWaiting) {
    Phone phone;
    Game& game = phone.game();
    phone.wait(4s);
    game.loading.playFunc();
    phone.tapAt({160, 240});
    // This stays just short of ten seconds; the 300 ms that follow pass the mark.
    phone.wait(9800ms);
    EXPECT_EQ(phone.view(), ViewId::mode_title_message);
    EXPECT_FALSE(phone.alert());

    phone.wait(300ms);
    phone.screenshot("busy");
    EXPECT_THAT(phone.alert().value().buttons, ElementsAre("待機", "一度タイトルへ戻る"));
    phone.wait(30s);
    phone.answerAlert(0);
    EXPECT_FALSE(phone.alert()) << "only one question while it is unanswered";

    showNotice(game, Text::Error, Text::NoPresents);
    phone.wait(30s);
    phone.answerAlert();
    // If the 30 seconds spent on the notice counted, these nine would bring the question up.
    phone.wait(9s);
    EXPECT_FALSE(phone.alert()) << "reading an alert is not waiting";

    showNotice(game, Text::Error, Text::NoPresents);
    showNotice(game, Text::Error, Text::NetworkError);
    phone.answerAlert();
    phone.wait(30s);
    EXPECT_EQ(phone.alert().value().message, game.text(Text::NetworkError))
        << "nor is reading one that waited its turn";
    phone.answerAlert();
    phone.wait(9s);
    EXPECT_FALSE(phone.alert());

    phone.wait(1s);
    phone.answerAlert(1);
    EXPECT_EQ(phone.view(), ViewId::mode_title);
    EXPECT_FALSE(game.loading.shown());
}

TEST(NowLoading, AsksAgainWhenTheWayBackToTheTitleWasRefused) {
    Phone phone;
    Game& game = phone.game();
    phone.wait(4s);
    game.loading.playFunc();
    phone.wait(10100ms);
    ASSERT_TRUE(phone.alert());
    // A change of views is under way, and refuses the one that the answer asks for.
    game.gm.setView(ViewId::mode_logo);
    phone.pressAlertButton(1);
    phone.settle();
    EXPECT_EQ(phone.view(), ViewId::mode_logo);
    EXPECT_TRUE(game.loading.shown());

    // The refused change left the loading display up, so the wait is counted anew and ends in the
    // same question.
    phone.wait(10s);
    EXPECT_EQ(phone.alert().value().message, game.text(Text::Busy));
}

} // namespace
} // namespace pebpeb::test
