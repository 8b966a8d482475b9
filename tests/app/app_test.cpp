/*
 * Drives the whole app on a simulated phone and checks its clock, its views and the way it ends.
 * The tests decide how the network answers `getTime`, send suspend, resume and key events, and
 * then compare `TimeMaster` with the simulated world's time or look at the current view. The order
 * matters: a fate has to be set before the event that sends the request.
 */
#include "framework/backend.h"
#include "support/phone.h"

#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

TEST(App, ChoosesTheLanguageByTheExactPreference) {
    // The country decides only for `中文`: CN gives simplified, SG traditional. `zh-Hant` stays
    // traditional even with CN.
    const struct {
        Device device;
        Language language;
    } cases[] = {
        {{.uiLanguage = "日本語"}, Language::ja},
        {{.uiLanguage = "zh-Hant", .country = "CN"}, Language::zHt},
        {{.uiLanguage = "中文", .country = "CN"}, Language::zHs},
        {{.uiLanguage = "中文", .country = "SG"}, Language::zHt},
        {{.uiLanguage = "en"}, Language::ja},
        {{.isSimulator = true, .uiLanguage = "zh-Hans"}, Language::ja},
    };
    for (const auto& [device, language] : cases) EXPECT_EQ(chooseLanguage(device), language) << device.uiLanguage;
}

TEST(App, ALateAnswerFromBeforeASuspensionDoesNotSetTheClockBack) {
    Phone phone;
    phone.openTitle();
    phone.network.spoil("getTime", Fate::slow(60));
    phone.send(SystemEvent::Suspend);
    phone.send(SystemEvent::Resume);
    // The resume has met the slow fate by now; from here on, time reads are answered normally. An
    // old answer taken for a new one would leave the clock about 86,400 seconds behind, far beyond
    // the tolerance of 1.
    phone.network.heal();
    phone.putAway(24h);
    EXPECT_NEAR(phone.game().TimeMaster, phone.world().now(), 1);
}

TEST(App, OfTwoResumesInsideOneTimeReadOnlyTheLaterActs) {
    Phone phone;
    phone.openHub();
    // Opening the hub may have read the time too; the count at the end is to cover the two resumes
    // alone.
    phone.network.log.clear();
    // The counter lives in the closure, hence `mutable`. The first read is answered late, the
    // second at once, and a third would be dropped, so the older answer arrives after the newer
    // one.
    phone.network.fate = [sends = 0](const Sent& sent) mutable {
        if (sent.payload.find("getTime") == std::string::npos) return Fate{};
        ++sends;
        return sends == 1 ? Fate::slow(30) : sends == 2 ? Fate{} : Fate::dropped();
    };
    phone.send(SystemEvent::Suspend);
    phone.send(SystemEvent::Resume);
    phone.send(SystemEvent::Suspend);
    phone.send(SystemEvent::Resume);
    phone.wait(5s);
    EXPECT_EQ(phone.view(), ViewId::mode_home);
    EXPECT_NEAR(phone.game().TimeMaster, phone.world().now(), 1);
    EXPECT_EQ(phone.network.payloads("getTime").size(), 2);
}

TEST(App, TheClockFollowsTheServerAndCatchesUpAfterASuspension) {
    Phone phone;
    phone.openTitle();
    phone.wait(100s);
    EXPECT_NEAR(phone.game().TimeMaster, phone.world().now(), 1);

    // The same tap is made twice: while suspended it must do nothing, and after the return it must
    // open the hub, which proves that the point was a working one.
    phone.send(SystemEvent::Suspend);
    phone.tapAt({160, 300});
    phone.settle();
    EXPECT_EQ(phone.view(), ViewId::mode_title) << "the curtain takes the tap";

    phone.putAway(1h);
    EXPECT_NEAR(phone.game().TimeMaster, phone.world().now(), 1);
    phone.tapAt({160, 300});
    phone.settle();
    EXPECT_EQ(phone.view(), ViewId::mode_home);
}

TEST(App, AnyFirstTimeAnswerStartsTheClock) {
    // The first second of the year 10000 is no time.
    for (const Fate& fate :
         {Fate::dropped(), Fate::answered("soon"), Fate::answered("0"), Fate::answered("253402300800")}) {
        // Each fate gets a new phone, so that no clock set in an earlier round hides a failure.
        Phone phone;
        // The restart repeats the start with the spoilt answer in place. None of these answers may
        // set the clock, which stays at 0.
        phone.network.spoil("getTime", fate);
        phone.restart();
        phone.wait(5s);
        EXPECT_EQ(phone.game().TimeMaster, 0);

        phone.network.heal();
        getDBtime(phone.game(), [](auto) {});
        phone.wait(10s);
        EXPECT_NEAR(phone.game().TimeMaster, phone.world().now(), 1);
    }

    Phone phone;
    // One second below the value refused above, this must be accepted. The clock may run on during
    // the wait, hence the tolerance of 2.
    phone.network.spoil("getTime", Fate::answered("253402300799"));
    phone.restart();
    phone.wait(2s);
    EXPECT_NEAR(phone.game().TimeMaster, 253'402'300'799, 2) << "the last second of the year 9999";
}

TEST(App, AResumeHaltsTheViewsUntilTheTimeIsReadAndAFailureLeadsToTheTitle) {
    Phone phone;
    phone.settle();
    phone.network.spoil("getTime", {.reachesServer = false, .frames = 30});
    phone.send(SystemEvent::Suspend);
    phone.send(SystemEvent::Resume);
    // The resume is looked at twice: after 4 s the logo must still stand, and the title may come
    // only later.
    phone.wait(4s);
    EXPECT_EQ(phone.view(), ViewId::mode_logo);
    phone.settle();
    EXPECT_EQ(phone.view(), ViewId::mode_title);
}

TEST(App, TheBackKeyAsksBeforeItEndsTheAppAndNeverEndsTheSimulator) {
    for (const bool simulator : {false, true}) {
        Phone phone{{.device = {.isSimulator = simulator}}};
        phone.openTitle();
        // Pressing the key must do nothing; the question comes on release.
        phone.send(KeyEvent{Key::Back, /*released*/ false});
        EXPECT_FALSE(phone.alert());

        phone.send(KeyEvent{Key::Back, /*released*/ true});
        phone.wait(500ms);
        phone.screenshot("exit-question");
        phone.answerAlert(0);
        EXPECT_FALSE(phone.system.exited);

        // Space raises the question as well. Button 0 has kept the app running; button 1 ends it
        // on a device, while the simulator stays and reports its memory use on screen and console.
        phone.send(KeyEvent{Key::Space, /*released*/ true});
        phone.answerAlert(1);
        EXPECT_EQ(phone.system.exited, !simulator);
        EXPECT_EQ(phone.showsText("MemUsage: "), simulator);
        EXPECT_EQ(phone.system.console.empty(), !simulator);
    }
}

} // namespace
} // namespace pebpeb::test
