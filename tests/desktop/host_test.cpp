/*
 * Covers what surrounds the game on a desktop: the main loop with its shutdown, the pacing of
 * steps, and the reading of locales, options and addresses. The shutdown test runs a whole Host on
 * SDL's dummy drivers against two local servers. The others call single functions with fixed input
 * and need no window.
 */
#include "desktop/canned_server.h"
#include "desktop/desktop_fixture.h"
#include "desktop/environment.h"
#include "desktop/frame_clock.h"
#include "desktop/host.h"

#include <SDL.h>

namespace pebpeb::desktop {
namespace {

using HostTest = DesktopFixture;

TEST_F(HostTest, ClosingTellsTheGameAndSeesItsLastSavesThrough) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Each server takes one client, so two requests need two of them. They are declared before the
    // host and so outlive it, since a server's destructor waits until its client has hung up.
    CannedServer first{"HTTP/1.1 200 OK\r\n\r\n"};
    CannedServer second{"HTTP/1.1 200 OK\r\n\r\n"};
    Host host{{.dataFolder = folder}, PEBPEB_ASSETS};
    Http& http = host.platform().http;

    bool saved = false;
    host.engine().listeners.system = [&](SystemEvent event) {
        EXPECT_EQ(event, SystemEvent::Exit);
        // The second request starts only from the answer to the first, so the loop must go on
        // serving requests that are added after the exit event.
        http.send({.url = first.url}, [&](const HttpResponse&) {
            http.send({.url = second.url}, [&](const HttpResponse& response) { saved = response.succeeded(); });
        });
    };
    // run() blocks, so the quit event has to come from a timer inside the engine.
    host.engine().root().after(100ms, [] {
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    host.run();
    EXPECT_TRUE(saved);
}

TEST(FrameClock, KeepsThePaceAndGivesUpWhatAStallLost) {
    const FrameClock::Moment start{};
    FrameClock clock{start};
    int steps = 0;
    for (Millis now = 0ms; now < 10s; now += 7ms) steps += clock.takeDueSteps(start + now);
    // Thirty steps a second for ten seconds. The first is due at once and the last shortly before
    // the end, although no step falls exactly on a multiple of 7 ms.
    EXPECT_EQ(steps, 300);

    // About 50 seconds were lost, worth some 1500 steps, but only 4 are made up. The rest is
    // dropped, so 10 ms later nothing is due and by 40 ms just one step is.
    EXPECT_EQ(clock.takeDueSteps(start + 60s), 4);
    EXPECT_EQ(clock.takeDueSteps(start + 60s + 10ms), 0);
    EXPECT_EQ(clock.takeDueSteps(start + 60s + 40ms), 1);
}

TEST(Locale, IsNamedAsAPhoneWouldNameIt) {
    // For Chinese the region decides the script: CN and SG give zh-Hans, TW and HK give zh-Hant.
    // An encoding after the dot or a modifier after the @ is cut off, and C counts as English.
    const std::pair<const char*, Locale> cases[] = {
        {"ja_JP.UTF-8", {"ja", "JP"}}, {"ja", {"ja", ""}},           {"zh_CN.GB18030", {"zh-Hans", "CN"}},
        {"zh_SG", {"zh-Hans", "SG"}},  {"zh_TW", {"zh-Hant", "TW"}}, {"zh_HK.UTF-8", {"zh-Hant", "HK"}},
        {"zh-Hant", {"zh-Hant", ""}},  {"de_DE@euro", {"de", "DE"}}, {"C.UTF-8", {"en", ""}},
    };
    for (const auto& [name, locale] : cases) EXPECT_EQ(parseLocale(name), locale) << name;
}

TEST(Options, FlagsHoldOverTheEnvironment) {
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    const auto read = [](std::vector<const char*> words) {
        return readOptions(static_cast<int>(words.size()), words.data()).value();
    };
    using testing::FieldsAre;
    EXPECT_THAT(
        read({"pebpeb"}),
        FieldsAre("/data/pebpeb", "", FieldsAre(OperatingSystem::iOS, TargetStore::Apple, false, "zh-Hant", "TW")));
    // The language flag replaces only the language, so the region TW still comes from LC_ALL. The
    // server address loses its closing slash.
    EXPECT_THAT(
        read({"pebpeb", "--data-dir", "here", "--server", "http://host:1/", "--language", "ja", "--platform", "amazon",
              "--simulator"}),
        FieldsAre("here", "http://host:1", FieldsAre(OperatingSystem::Android, TargetStore::Amazon, true, "ja", "TW")));
}

TEST(OpenUrl, HandsOnlyWebMailAndStoreAddressesToTheBrowser) {
    // The scheme may be in capitals, and characters special to a shell do not matter.
    for (const char* url : {"http://a.example/?q=$(x)", "HTTPS://a.example", "mailto:a@example", "market://details"}) {
        EXPECT_TRUE(mayOpen(url)) << url;
    }
    // A bare scheme, a local path, something that looks like an option, a leading space and a line
    // break are all refused.
    for (const char* url : {"", "http://", "file:///etc/passwd", "/bin/sh", "--help", " http://a", "http://a\nb"}) {
        EXPECT_FALSE(mayOpen(url)) << url;
    }
}

} // namespace
} // namespace pebpeb::desktop
