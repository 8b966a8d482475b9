/*
 * Follows two tips through opening, paging, closing and a restart. A tip is refused while another
 * is open or once it has been shown, and makeStory tells which by its result. Only a tip that
 * really opened counts as shown.
 */
#include "services/tips.h"
#include "support/phone.h"

#include <gtest/gtest.h>

namespace pebpeb::test {
namespace {

TEST(Tips, ShowTheirPagesOneTipAtATimeAndOncePerInstallation) {
    const Tip welcome{200, {{Text::WelcomeTip1}, {Text::WelcomeTip2}}};
    const Tip fever{3, {{Text::FeverTip, Pose{.x = 30, .y = 380, .rotation = 180}}}, "image/help/3.png"};
    Phone phone;
    phone.openTitle();
    Tips tips{phone.game(), phone.game().gm.back_ui};
    int closed = 0;
    int touchesBeneath = 0;
    // The handler counts each touch and returns true, so a touch that got past the tip would show
    // up in touchesBeneath.
    phone.game().gm.camera.addRect(screen, {0, 0, 0, 1}).onTouch([&](const Touch&) { return ++touchesBeneath > 0; });

    ASSERT_TRUE(tips.makeStory(welcome, [&] { ++closed; }));
    EXPECT_FALSE(tips.makeStory(fever));
    phone.tapAt({160, 400});
    phone.wait(600ms);
    EXPECT_EQ(touchesBeneath, 0) << "the cover takes input from the frame in which it opens";
    EXPECT_EQ(phone.view(), ViewId::mode_title);
    phone.tap("ok");
    EXPECT_FALSE(phone.showsText(phone.game().text(Text::WelcomeTip1)));
    EXPECT_TRUE(phone.showsText(phone.game().text(Text::WelcomeTip2)));
    phone.tap("ok");
    const Node besideTheTip = phone.game().gm.back_ui.addGroup();
    phone.tap("ok");
    // Two pages get three taps on ok, and the tip must still report its closing just once.
    phone.wait(1s);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(besideTheTip.alive()) << "a tip that closes takes only itself away";
    EXPECT_EQ(phone.game().gm.back_ui.childCount(), 1);

    EXPECT_FALSE(tips.makeStory(welcome));
    ASSERT_TRUE(tips.makeStory(fever)) << "a tip that had to give way is still to come";
    phone.wait(1s);
    phone.screenshot("tip");
    phone.restart();
    // A new Tips object refuses the tip too, so what has been shown is remembered outside the
    // object and across the restart.
    EXPECT_FALSE(Tips(phone.game(), phone.game().gm.back_ui).makeStory(fever));
}

} // namespace
} // namespace pebpeb::test
