/*
 * Runs the engine against the wall clock until the system reports an exit. While the window can be
 * seen, each round runs the steps that are due, shows the result, sleeps until the next step and
 * only then reads events, so that input is fresh when the step takes it. While it is minimised no
 * steps run, but requests are still polled. At the end the window goes first, and requests under
 * way get a short grace.
 */
#include "desktop/host.h"

#include "desktop/frame_clock.h"

#include <SDL.h>
#include <fmt/core.h>

#include <random>
#include <thread>

namespace pebpeb::desktop {
namespace {

using Clock = std::chrono::steady_clock;

// Rounded up to SDL's whole milliseconds, so a fraction is not cut off the wait.
constexpr Millis oneFrame = std::chrono::ceil<Millis>(frameTime);
/// A signal does not always wake SDL's wait, so the wait is never longer than this.
constexpr Millis longestSleep = 500ms;
/// How long requests that are under way may hold up the end.
constexpr Millis graceOnExit = 2s;

void complainOfMissing(const std::string& path) {
    fmt::print(stderr, "pebpeb: cannot read the asset {}\n", path);
}

std::uint64_t freshSeed() {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>{}(source);
}

} // namespace

// Members are built in the order the class declares them, whatever the order here. Several take
// references or values from earlier ones, as `metrics_` takes the folder of `documents_` and
// `system_` the renderer of `window_`, so a member may not move above one that it uses.
Host::Host(const Options& options, const std::filesystem::path& assets)
    : documents_(options.dataFolder / "documents"),
      metrics_({assets, complainOfMissing, documents_.folder()}, options.device.uiLanguage), window_(metrics_),
      audio_(metrics_.assets()), engine_(metrics_, freshSeed()), http_(engine_), dialogs_(engine_, metrics_.font()),
      system_(engine_, metrics_, window_.renderer(), documents_),
      store_(engine_, options.device, system_, documents_, dialogs_), adverts_(engine_),
      web_(engine_.overlay(), {http_, options.device.uiLanguage}),
      input_(engine_, dialogs_, web_), platform_{.device = options.device,
                                                 .system = system_,
                                                 .audio = audio_,
                                                 .documents = documents_,
                                                 .http = http_,
                                                 .dialogs = dialogs_,
                                                 .store = store_,
                                                 .web = web_,
                                                 .adverts = adverts_} {}

void Host::run() {
    while (!system_.exiting()) {
        if (window_.minimised()) {
            sleepWhileMinimised();
        } else {
            play();
        }
    }
    close();
}

void Host::play() {
    // A new clock for each spell of play, so the time spent minimised never counts as steps that
    // are due.
    FrameClock clock{Clock::now()};
    while (!system_.exiting() && !window_.minimised()) {
        // A step can end the game, so the exit is checked again before each further one.
        for (int due = clock.takeDueSteps(Clock::now()); due > 0 && !system_.exiting(); --due) step();

        const auto field = dialogs_.activeField();
        window_.acceptText(field ? std::optional{field->caretOnScreen()} : std::nullopt);
        window_.show(engine_);
        audio_.update();

        std::this_thread::sleep_until(clock.nextStep());
        takeEvents();
    }
}

void Host::sleepWhileMinimised() {
    // The step after this lets the game act on the event, since no other runs until the window is
    // back.
    engine_.post(SystemEvent::Suspend);
    step();
    audio_.setPaused(true);

    while (!system_.exiting() && window_.minimised()) {
        // Requests under way are seen through. Their answers wait for the next step.
        SDL_WaitEventTimeout(nullptr, static_cast<int>((http_.busy() ? oneFrame : longestSleep).count()));
        http_.poll();
        takeEvents();
    }
    // An exit skips the Resume, and close() posts the Exit.
    if (system_.exiting()) return;

    audio_.setPaused(false);
    engine_.post(SystemEvent::Resume);
}

void Host::close() {
    window_.hide();
    audio_.setPaused(true);
    engine_.post(SystemEvent::Exit);
    step();

    // The game steps on, since one save's answer may start the next.
    for (const auto deadline = Clock::now() + graceOnExit; http_.busy() && Clock::now() < deadline; step()) {
        std::this_thread::sleep_for(frameTime);
    }
}

void Host::takeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Host::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return system_.exit();
    // The device's textures are lost with it and have to be made again.
    case SDL_RENDER_DEVICE_RESET: return window_.renderer().forgetTextures();
    default: return input_.handle(event, window_.fromScreen().inverse());
    }
}

void Host::step() {
    // Moves and answers are posted first, so that the engine's step finds them waiting.
    input_.endFrame();
    http_.poll();
    engine_.step();
}

} // namespace pebpeb::desktop
