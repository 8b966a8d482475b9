#pragma once

#include "framework/game.h"

namespace pebpeb {

/// The running game. Making one starts it; from then on the host only steps the engine.
class App {
public:
    /// `backendUrl` is the back end's scheme and host, such as "http://127.0.0.1:4711".
    App(Engine& engine, Platform& platform, std::string backendUrl,
        const Deployment& deployment = Deployment::ofThisBuild());

    Game& game() { return game_; }

    // For a host that has such events. The desktop has none.
    void ButtonAction(const Tap& event) const { game_.gm.ButtonAction(event); }
    void onTilt(const AccelerometerEvent& event) const { game_.gm.onTilt(event); }
    void onCollision(const Collision& event) const { game_.gm.onCollision(event); }

private:
    void listen();
    void touch(const Touch& event) const;
    void onSystem(SystemEvent event);
    void SuspendtimeCheckFnc();

    Game game_;
    Node suspendRect_;
};

} // namespace pebpeb
