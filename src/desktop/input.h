#pragma once

#include "desktop/dialogs/node_dialogs.h"
#include "desktop/web/node_web.h"

#include <set>

union SDL_Event;
struct SDL_KeyboardEvent;

namespace pebpeb::desktop {

/// Turns the mouse into a finger and the keyboard into a phone's keys. Keys are sorted out inside the engine's
/// step, so they go to the alert or field that is open once the clicks before them have taken effect.
class Input {
public:
    Input(Engine& engine, NodeDialogs& dialogs, NodeWeb& web) : engine_(engine), dialogs_(dialogs), web_(web) {}

    /// `toScreen` maps the window's coordinates to the virtual screen's.
    void handle(const SDL_Event& event, const Transform& toScreen);
    /// Before each step: a phone's screen reports where the finger has moved once a frame, and a mouse many times.
    void endFrame() { postMove(); }

private:
    void touch(Phase phase, Point at);
    void postMove();
    void turnWheel(double notches);
    void compose(std::string text, int caret);
    void keyDown(const SDL_KeyboardEvent& event);
    void keyUp(const SDL_KeyboardEvent& event);

    Engine& engine_;
    NodeDialogs& dialogs_;
    NodeWeb& web_;
    /// Where the finger is, while it is down.
    std::optional<Point> finger_;
    /// Where it has moved since the last step.
    std::optional<Point> move_;
    /// The keys whose press the game has heard. It hears of no other's release.
    std::set<Key> held_;
};

} // namespace pebpeb::desktop
