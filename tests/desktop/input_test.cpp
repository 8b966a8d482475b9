/*
 * Feeds made-up SDL events to Input and checks who hears them: the game, an open alert or a text
 * field. Events go in with window coordinates, Input maps them through the inverse of the
 * letterbox, and the engine's steps bring them to the listeners. Those listeners write into heard,
 * touches and edits, which the tests compare in order. Alerts and fields belong to NodeDialogs,
 * and what they take must not show up in the game's lists.
 */
#include "desktop/desktop_fixture.h"
#include "desktop/drawing/letterbox.h"
#include "desktop/input.h"
#include "desktop/platform/curl_http.h"

#include <SDL.h>

#include <cstring>

namespace pebpeb::desktop {
namespace {

using namespace testing;

/// A mouse and a keyboard at a wide window, over a game that notes all that it hears.
class InputTest : public DesktopFixture {
protected:
    InputTest() {
        // The comma makes the handler return true after noting the tap.
        engine.root().addRect(screen, {}).onTap([this](const Tap&) { return heard.emplace_back("tap"), true; });
        engine.listeners.touch = [this](const Touch& touch) { touches.push_back(touch); };
        engine.listeners.key = [this](const KeyEvent& key) { heard.emplace_back(key.released ? "up" : "down"); };
        engine.listeners.accelerometer = [this](const AccelerometerEvent&) { heard.emplace_back("shake"); };
    }

    void send(const SDL_Event& event) {
        // One event makes a whole frame here: it is handled, the frame is closed, and the engine
        // steps so that listeners run. Tests that need several events in one frame call input
        // directly.
        input.handle(event, toWindow.inverse());
        input.endFrame();
        engine.step();
        engine.step();
    }
    void mouse(Uint32 type, int x, int y) {
        send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
    void mouse(Uint32 type, Point onScreen) {
        const Point at = toWindow.apply(onScreen);
        // Cutting to whole pixels moves the point a little, which is why the touch tests allow 1.1
        // units of difference.
        mouse(type, static_cast<int>(at.x), static_cast<int>(at.y));
    }
    void click(Point onScreen) {
        mouse(SDL_MOUSEBUTTONDOWN, onScreen);
        mouse(SDL_MOUSEBUTTONUP, onScreen);
    }
    void hit(std::initializer_list<SDL_Keycode> keys) {
        for (const SDL_Keycode key : keys) {
            send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}});
            send({.key = {.type = SDL_KEYUP, .keysym = {.sym = key}}});
        }
    }
    void type(const char* text) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        // The event has a fixed buffer of 32 bytes, so the text can have at most 31, or ten kana
        // of three bytes each.
        std::strcpy(event.text.text, text);
        send(event);
    }
    void compose(const char* text, int caret = 0) {
        SDL_Event event{.edit = {.type = SDL_TEXTEDITING, .start = caret}};
        std::strcpy(event.edit.text, text);
        send(event);
    }
    /// A composition too long for an editing event comes in a text that SDL has allocated.
    void composeLong(const char* text, int caret) {
        // The receiver of this event has to free its text with SDL_free, so it needs a copy of its
        // own from SDL's allocator.
        send({.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup(text), .start = caret}});
    }

    void ask(const std::string& title, std::vector<std::string> buttons,
             const std::string& message = "どうしますか？") {
        dialogs.showAlert({title, message, std::move(buttons)},
                          [this, title](int button) { heard.push_back(title + std::to_string(button)); });
    }
    Node openField(TextFieldOptions options) {
        options.frame = {50, 160, 220, 32};
        options.onInput = [this](Editing editing, const std::string& text) { edits.emplace_back(editing, text); };
        return dialogs.openTextField(engine.root(), std::move(options));
    }

    // At 1000 by 720 the height decides the scale, 1.5. The screen becomes 480 wide with margins
    // of 260, so window x is 260 + 1.5 times screen x. A test may replace this to resize the
    // window.
    Transform toWindow = letterbox({1000, 720});
    NodeDialogs dialogs{engine, metrics.font()};
    CurlHttp http{engine};
    NodeWeb web{engine.overlay(), {http, "ja"}};
    Input input{engine, dialogs, web};
    std::vector<std::string> heard;
    std::vector<Touch> touches;
    std::vector<std::pair<Editing, std::string>> edits;
};

TEST_F(InputTest, TheMouseMapsThroughTheLetterboxAndTheMarginsAreDead) {
    // Column 255 is still in the margin. A press there starts no touch, so the release over the
    // screen counts for nothing either.
    mouse(SDL_MOUSEBUTTONDOWN, 255, 360);
    mouse(SDL_MOUSEBUTTONUP, 500, 360);
    EXPECT_THAT(touches, IsEmpty());

    mouse(SDL_MOUSEBUTTONDOWN, 260, 0);
    // A touch that began on the screen is followed into the margin: (900 - 260) / 1.5 gives 427,
    // beyond the width of 320.
    mouse(SDL_MOUSEBUTTONUP, 900, 360);
    toWindow = letterbox({160, 1000});
    // The scale is now 0.5 and the picture takes rows 380 to 619, so this is its bottom row.
    mouse(SDL_MOUSEBUTTONDOWN, 80, 619);
    // Without the focus the release might never arrive, so the open touch is cancelled where it
    // was last seen.
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});

    const auto touch = [](Phase phase, double x, double y) {
        return FieldsAre(phase, FieldsAre(DoubleNear(x, 1.1), DoubleNear(y, 1.1)), _);
    };
    EXPECT_THAT(touches, ElementsAre(touch(Phase::Began, 0, 0), touch(Phase::Ended, 427, 240),
                                     touch(Phase::Began, 160, 480), touch(Phase::Cancelled, 160, 480)));
}

TEST_F(InputTest, TheMovesOfAFrameReachTheGameAsOne) {
    const auto move = [this](Point onScreen) {
        const Point at = toWindow.apply(onScreen);
        // Handled without closing the frame, so that moves can pile up.
        input.handle({.motion = {.type = SDL_MOUSEMOTION, .x = static_cast<int>(at.x), .y = static_cast<int>(at.y)}},
                     toWindow.inverse());
    };
    mouse(SDL_MOUSEBUTTONDOWN, Point{100, 100});
    move({100, 110});
    move({100, 130});
    input.endFrame();
    engine.step();
    // This move is still waiting when the button goes up, and it has to reach the game before the
    // end of the touch.
    move({100, 150});
    mouse(SDL_MOUSEBUTTONUP, Point{100, 160});

    const auto touch = [](Phase phase, double y) {
        return FieldsAre(phase, FieldsAre(DoubleNear(100, 1.1), DoubleNear(y, 1.1)), _);
    };
    EXPECT_THAT(touches, ElementsAre(touch(Phase::Began, 100), touch(Phase::Moved, 130), touch(Phase::Moved, 150),
                                     touch(Phase::Ended, 160)));
}

TEST_F(InputTest, KeysStandInForThePhones) {
    hit({SDLK_ESCAPE, SDLK_s, SDLK_a, SDLK_SPACE});
    // A held key repeats its press, and the game must not hear that as a new one. Of the others, S
    // shakes once per press and A does nothing.
    send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_THAT(heard, ElementsAre("down", "up", "shake", "down", "up"));
}

TEST_F(InputTest, AnAlertTakesAllInputAndOnlyAWholeClickAnswersIt) {
    ask("a", {"はい", "いいえ"});
    click({5, 5});
    hit({SDLK_ESCAPE, SDLK_SPACE, SDLK_s});
    // Pressed on one button and released on the other, which answers neither.
    mouse(SDL_MOUSEBUTTONDOWN, *dialogs.alertButtonCentre(0));
    mouse(SDL_MOUSEBUTTONUP, *dialogs.alertButtonCentre(1));
    EXPECT_THAT(heard, IsEmpty());

    click(*dialogs.alertButtonCentre(1));
    EXPECT_THAT(heard, ElementsAre("a1"));
    EXPECT_THAT(touches, IsEmpty());
    EXPECT_EQ(dialogs.openAlert(), nullptr);
}

TEST_F(InputTest, AlertsWaitTheirTurnAndAnswerToKeys) {
    ask("a", {"1", "2"});
    ask("b", {"1", "2", "3"});
    ask("c", {});
    hit({SDLK_RETURN});
    // The Return that answered the first alert is still held, and its repeat must not answer the
    // next one.
    send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_RETURN}}});
    EXPECT_EQ(dialogs.openAlert()->title, "b");
    // The choice starts at button 0. Tab moves to 1, Left back to 0, and Up wraps round to 2, so
    // Return gives "b2". The last alert has no buttons of its own and still answers with 0.
    hit({SDLK_TAB, SDLK_LEFT, SDLK_UP, SDLK_RETURN, SDLK_RIGHT, SDLK_RETURN});
    EXPECT_THAT(heard, ElementsAre("a0", "b2", "c0"));
}

TEST_F(InputTest, TheLongestAlertKeepsItsButtonOnTheScreen) {
    ask("a", {"OK"}, std::string(3000, 'w'));
    for (int i = 0; i < 5; ++i) engine.step();
    // The click goes through window coordinates, so a button pushed off the screen could not be
    // hit.
    click(*dialogs.alertButtonCentre(0));
    EXPECT_THAT(heard, ElementsAre("a0"));
}

TEST_F(InputTest, AFieldIsEditedByWholeCharactersAndKeepsItsKeysFromTheGame) {
    openField({.text = "ぺぶ"});
    // The caret starts at the end, so Left puts it between the two characters. The first Backspace
    // removes ぺ, and the second finds nothing and reports no change.
    hit({SDLK_LEFT, SDLK_BACKSPACE, SDLK_BACKSPACE, SDLK_s, SDLK_SPACE});
    compose("はかせ");
    // During a composition these keys belong to the input method, so neither the field nor the
    // game reacts.
    hit({SDLK_DELETE, SDLK_ESCAPE, SDLK_RETURN});
    type("博士");
    // The text begins at 58 and a character is 16 wide, so this puts the caret after 博 and Delete
    // takes 士.
    click({58 + 16, 176});
    hit({SDLK_DELETE, SDLK_RETURN});
    EXPECT_THAT(heard, IsEmpty());

    // Return has closed the field, so Escape reaches the game again, while typed text has nowhere
    // to go.
    hit({SDLK_ESCAPE});
    dialogs.dropKeyboardFocus();
    type("x");
    EXPECT_THAT(heard, ElementsAre("down", "up"));
    EXPECT_THAT(edits, ElementsAre(Pair(Editing::Began, "ぺぶ"), Pair(Editing::Changed, "ぶ"),
                                   Pair(Editing::Changed, "博士ぶ"), Pair(Editing::Changed, "博ぶ"),
                                   Pair(Editing::Submitted, "博ぶ"), Pair(Editing::Ended, "博ぶ")));
}

TEST_F(InputTest, AFieldMakesRoomForACompositionWhoseCaretStaysAtItsStart) {
    openField({.text = "中华人民共和国中华人民"});
    compose("zhang san feng");
    const Rect caret = dialogs.activeField()->caretOnScreen();
    // The field ends at 50 + 220 = 270. Eleven characters of 16 already take 176 of its width, so
    // the text has to shift left for the whole composition to fit behind the caret.
    EXPECT_LT(caret.right() + metrics.font().widthOf(U"zhang san feng", 16), 270);
    EXPECT_EQ(caret.bottom(), 192) << "the candidates open below the field";
}

TEST_F(InputTest, ALongCompositionCountsItsCaretInCharactersAndIsTakenWholeInPieces) {
    // What an input method sends when a long composition, its cursor moved back two characters, is committed:
    // the composition, the commit split to fit the text events, and then an empty composition.
    openField({});
    const Rect start = dialogs.activeField()->caretOnScreen();
    // Four characters are twelve bytes in UTF-8, so a caret counted in bytes would land elsewhere.
    composeLong("わたしのかさ", 4);
    EXPECT_NEAR(dialogs.activeField()->caretOnScreen().left - start.left, metrics.font().widthOf(U"わたしの", 16), 1);

    composeLong("わたしのなまえはみかんです", 11);
    // Ten kana fill 30 of the 31 bytes that a text event can hold, so the last three come in a
    // second one.
    type("わたしのなまえはみか");
    type("んです");
    compose("");
    EXPECT_FALSE(dialogs.activeField()->composing());
    EXPECT_EQ(dialogs.activeField()->text(), "わたしのなまえはみかんです");
    // The composition itself is never reported, only the two committed pieces.
    EXPECT_THAT(edits, ElementsAre(Pair(Editing::Began, ""), Pair(Editing::Changed, "わたしのなまえはみか"),
                                   Pair(Editing::Changed, "わたしのなまえはみかんです")));
}

TEST_F(InputTest, ANumberFieldTakesOnlyDigitsKeepsItsCaretInViewAndEndsWithItsNode) {
    const Node field = openField({.keyboard = Keyboard::Number});
    // The full-width ２ is taken as a plain 2, while the letter, the line break and the minus are
    // dropped.
    type("1a２\n-3");
    EXPECT_EQ(dialogs.activeField()->text(), "123");
    // Passed straight to the dialogs, because a hundred digits do not fit in a text event.
    dialogs.type(std::string(100, '8'));
    EXPECT_LT(dialogs.activeField()->caretOnScreen().right(), 270);

    // Removing the node is enough to end the field, so no pointer to it may be kept past this.
    field.remove();
    EXPECT_EQ(dialogs.activeField(), nullptr);
}

} // namespace
} // namespace pebpeb::desktop
