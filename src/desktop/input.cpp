/*
 * Translates SDL's events into the engine's touches, keys and texts. Mouse buttons become touches
 * as they are read, while motion waits in `move_`, where a newer place replaces an older one,
 * until a step or the next touch sends it. The wheel, keys and texts are posted as calls, and
 * these look up the open alert or field only when they run.
 */
#include "desktop/input.h"

#include "engine/engine.h"

#include <SDL.h>

#include <utility>

namespace pebpeb::desktop {
namespace {

// Backspace is in this table and in controlKey()'s as well. keyDown() decides which of the two
// meanings counts.
std::optional<Key> phoneKey(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_BACKSPACE: return Key::DeleteBack;
    case SDLK_SPACE: return Key::Space;
    default: return std::nullopt;
    }
}

std::optional<ControlKey> controlKey(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return ControlKey::Enter;
    case SDLK_TAB: return key.mod & KMOD_SHIFT ? ControlKey::BackTab : ControlKey::Tab;
    case SDLK_LEFT: return ControlKey::Left;
    case SDLK_RIGHT: return ControlKey::Right;
    case SDLK_UP: return ControlKey::Up;
    case SDLK_DOWN: return ControlKey::Down;
    case SDLK_HOME: return ControlKey::Home;
    case SDLK_END: return ControlKey::End;
    case SDLK_BACKSPACE: return ControlKey::Backspace;
    case SDLK_DELETE: return ControlKey::Delete;
    default: return std::nullopt;
    }
}

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT);
}

/// Takes over a text that SDL has allocated.
std::string adopt(char* text) {
    // SDL's memory must go back through SDL_free. A null text gives an empty string.
    const std::unique_ptr<char, void (*)(void*)> owned{text, SDL_free};
    return text ? text : "";
}

} // namespace

void Input::handle(const SDL_Event& event, const Transform& toScreen) {
    // Mouse coordinates are whole pixels, and the half aims at the pixel's middle.
    const auto at = [&](const auto& mouse) { return toScreen.apply(Point{mouse.x + 0.5, mouse.y + 0.5}); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // A touch must begin on the screen, but once begun it may move and end outside.
        if (event.button.button == SDL_BUTTON_LEFT && screen.contains(at(event.button))) {
            touch(Phase::Began, at(event.button));
        }
        break;
    case SDL_MOUSEMOTION:
        if (finger_) finger_ = move_ = at(event.motion);
        break;
    case SDL_MOUSEBUTTONUP:
        if (finger_ && event.button.button == SDL_BUTTON_LEFT) touch(Phase::Ended, at(event.button));
        break;
    case SDL_MOUSEWHEEL: turnWheel(event.wheel.preciseY); break;
    case SDL_WINDOWEVENT:
        // The button's release may go to another window, so the touch is ended here at its last
        // known place.
        if (finger_ && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) touch(Phase::Cancelled, *finger_);
        break;
    // The key event is captured by value, because the caller's event is gone by the time the call
    // runs.
    case SDL_KEYDOWN: engine_.post([this, key = event.key] { keyDown(key); }); break;
    case SDL_KEYUP: engine_.post([this, key = event.key] { keyUp(key); }); break;
    case SDL_TEXTINPUT: engine_.post([this, text = std::string{event.text.text}] { dialogs_.type(text); }); break;
    case SDL_TEXTEDITING: compose(event.edit.text, event.edit.start); break;
    // SDL hands over the memory of this longer form, so it is adopted at once and not inside the
    // posted call.
    case SDL_TEXTEDITING_EXT: compose(adopt(event.editExt.text), event.editExt.start); break;
    default: break;
    }
}

void Input::touch(Phase phase, Point at) {
    // A waiting move goes out first, or the game would hear of it after the release that followed
    // it.
    postMove();
    const Touch touch{phase, at};
    finger_ = touch.lifted() ? std::nullopt : std::optional{at};
    engine_.post(touch);
}

void Input::postMove() {
    // The exchange empties the slot, so one move is not sent again with every step.
    if (move_) engine_.post(Touch{Phase::Moved, *std::exchange(move_, std::nullopt)});
}

void Input::turnWheel(double notches) {
    constexpr double unitsPerNotch = 40;
    engine_.post([this, notches] {
        // SDL counts a turn away from the player as positive, so the sign is flipped: 1.5 notches
        // scroll by -60.
        if (!dialogs_.openAlert()) web_.scrollBy(-notches * unitsPerNotch);
    });
}

void Input::compose(std::string text, int caret) {
    engine_.post([this, text = std::move(text), caret] {
        if (const auto field = dialogs_.activeField()) field->compose(text, caret);
    });
}

void Input::keyDown(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = phoneKey(event.keysym);
    const auto field = dialogs_.activeField();
    // Back passes through a field to the game, unless a composition is under way, when the field
    // keeps the key. An open alert keeps it in either case.
    const bool leavesField = field && key == Key::Back && !field->composing();

    if (dialogs_.openAlert() || (field && !leavesField)) {
        if (isPaste(event.keysym)) dialogs_.type(adopt(SDL_GetClipboardText()));
        // An Enter that is held down must not answer alert after alert.
        const std::optional<ControlKey> control = controlKey(event.keysym);
        if (control && !(event.repeat && control == ControlKey::Enter)) dialogs_.press(*control);
        return;
    }

    if (event.repeat) return;
    if (event.keysym.sym == SDLK_s) engine_.post(AccelerometerEvent{.isShake = true});
    if (key) {
        held_.insert(*key);
        engine_.post(KeyEvent{*key});
    }
}

void Input::keyUp(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = phoneKey(event.keysym);
    // The key is struck off even when an open alert keeps the release from the game. A Space typed
    // into a field was never in `held_`, so its release stays unheard even if the field has closed
    // since.
    if (key && held_.erase(*key) > 0 && !dialogs_.openAlert()) engine_.post(KeyEvent{*key, /*released*/ true});
}

} // namespace pebpeb::desktop
