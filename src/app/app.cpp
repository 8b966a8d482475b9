#include "app/app.h"

#include "app/back_key.h"
#include "app/monitor_mem.h"
#include "app/view_table.h"
#include "framework/backend.h"
#include "framework/console.h"
#include "framework/display.h"

#include <fmt/core.h>

namespace pebpeb {
namespace {

/// One piece for each margin. The picture's middle is clear, yet drawing it costs software GL a third of a frame.
void addFrame(Node layer) {
    constexpr double far = 1000;
    for (const Rect margin :
         {Rect{-far, -far, screen.width + 2 * far, far}, Rect{-far, screen.bottom(), screen.width + 2 * far, far},
          Rect{-far, 0, far, screen.height}, Rect{screen.right(), 0, far, screen.height}}) {
        setImage(layer.addGroup().clipTo(margin), "image/frame.png").at(screen.centre());
    }
}

} // namespace

App::App(Engine& engine, Platform& platform, std::string backendUrl, const Deployment& deployment)
    : game_(engine, platform, Setting::choose(platform.device.os, std::move(backendUrl), deployment),
            [this](ViewId id, Node gameGroup) { return makeView(game_, id, gameGroup); }) {
    platform.system.hideStatusBar();
    platform.system.keepScreenAwake();
    for (const std::string_view piece : music::all) platform.audio.load(std::string(piece));
    addFrame(game_.gameFrontFrame);

    // The answer starts the clock, and there is nothing more to do with it.
    getDBtime(game_, [](std::optional<UnixTime>) {});
    game_.gm.setView(ViewId::mode_logo);
    listen();
    if (game_.isSimulator) monitorMem(game_);
}

void App::listen() {
    game_.engine.listeners = {
        .touch = [this](const Touch& event) { touch(event); },
        .key = [this](const KeyEvent& event) { onKeyEvent(game_, event); },
        .accelerometer = [this](const AccelerometerEvent& event) { game_.gm.onShake(event); },
        .orientation = [this](const OrientationEvent& event) { game_.gm.onOrientationChange(event); },
        .system = [this](SystemEvent event) { onSystem(event); },
    };
}

void App::touch(const Touch& event) const {
    game_.gm.touch(event);
    print(game_.platform, fmt::format("{}\t{}", event.at.x, event.at.y));
}

void App::onSystem(SystemEvent event) {
    game_.gm.onSystem(event);
    if (event == SystemEvent::Exit) return;

    del(suspendRect_);
    if (event == SystemEvent::Suspend) {
        suspendRect_ = game_.engine.root().addRect({-100, -100, 680, 680}, {0, 0, 0, 150}).swallowInput();
    } else {
        SuspendtimeCheckFnc();
    }
}

void App::SuspendtimeCheckFnc() {
    // The clock stood still with the app, and no view should act on it until it is right again.
    game_.gameLoop.pause();
    ++game_.resumes;
    const auto onTime = [this](std::optional<UnixTime> time) {
        if (time) {
            game_.setClock(*time);
        } else {
            game_.gm.setView(ViewId::mode_title);
        }
        // A story scene gives the loop back when it ends.
        if (!game_.storyPlaying) game_.gameLoop.resume();
    };
    // Only the latest resume's read acts: an earlier one, read again, could fail long after and end a round.
    getDBtime(game_, onTime, AfterResume::drop);
}

} // namespace pebpeb
