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

private:
    void listen();
    void touch(const Touch& event) const;
    void onSystem(SystemEvent event);
    void SuspendtimeCheckFnc();

    Game game_;
    Node suspendRect_;
};

} // namespace pebpeb
