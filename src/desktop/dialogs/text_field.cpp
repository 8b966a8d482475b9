/*
 * Keeps a line of text as code points with a caret index, next to a composition that an input
 * method may still replace. Keys, typed text and taps change this state, and show() then lays out
 * letters, underline, caret and scrolling anew from it. After an edit tell() follows show(), so
 * the callback finds the field up to date. While a composition is open, keys and taps are ignored.
 */
#include "desktop/dialogs/text_field.h"

#include "desktop/dialogs/panel.h"
#include "desktop/unicode.h"

#include <algorithm>

namespace pebpeb::desktop {
namespace {

constexpr double sidePadding = 8;
constexpr double caretWidth = 1.5;
constexpr Color caretColor{0xff, 0x7a, 0x3d};
constexpr Millis blink = 500ms;
/// In characters. It keeps a careless paste from filling the field with a book.
constexpr std::size_t longestText = 200;

/// What a keyboard makes of a character, if it has it at all.
std::optional<char32_t> typedWith(Keyboard keyboard, char32_t character) {
    if (character == '\n') return std::nullopt;
    if (keyboard != Keyboard::Number) return character;
    // An input method that was left on gives wide digits.
    if (character >= U'０' && character <= U'９') return character - U'０' + '0';
    return character >= '0' && character <= '9' ? std::optional{character} : std::nullopt;
}

} // namespace

TextField::TextField(Node group, Font& font, TextFieldOptions options)
    : group_(group), font_(font), options_(std::move(options)), text_(showableCharacters(options_.text)) {
    std::erase(text_, U'\n');
    caret_ = text_.size();

    const Rect& frame = options_.frame;
    opening_ = Rect::around(frame.centre(), {frame.width - 2 * sidePadding, frame.height});
    addPanel(group, "image/host/field.png", frame);
    // The clip is wider than the opening by one caret, since the mark is centred on a letter's
    // edge and sticks out by half its width, 0.75, at either end.
    line_ =
        group.addGroup().clipTo(Rect::around(frame.centre(), {opening_.width + caretWidth, frame.height})).addGroup();
    letters_ = line_.addText({.size = options_.fontSize}, options_.color);
    underline_ = line_.addRect({0, options_.fontSize * 0.6, 1, 1}, options_.color);
    caretMark_ = line_.addRect(Rect::around({}, {caretWidth, options_.fontSize * 1.2}), caretColor);
    show();
}

// Asking for the state it already has does nothing, so a change is reported once. An unfinished
// composition is dropped, not typed.
void TextField::setFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    composition_.clear();
    show();
    // Later, since the game itself may be the caller.
    group_.after(0ms, [this, focused] { tell(focused ? Editing::Began : Editing::Ended); });
}

void TextField::press(ControlKey key) {
    if (composing()) return; // the keys are the input method's
    switch (key) {
    case ControlKey::Enter: return tell(Editing::Submitted);
    // erase() takes the index of the character to remove: the one before the caret here, the one
    // after it for Delete. At the end of the text erase() itself does nothing.
    case ControlKey::Backspace: return caret_ > 0 ? erase(caret_ - 1) : void();
    case ControlKey::Delete: return erase(caret_);
    case ControlKey::Left: caret_ -= caret_ > 0; break;
    case ControlKey::Right: caret_ += caret_ < text_.size(); break;
    case ControlKey::Home: caret_ = 0; break;
    case ControlKey::End: caret_ = text_.size(); break;
    default: return;
    }
    show();
}

void TextField::type(std::string_view text) {
    const std::size_t lengthBefore = text_.size();
    for (const char32_t character : showableCharacters(text)) {
        const auto typed = typedWith(options_.keyboard, character);
        // Characters are refused one by one, so "1a2" leaves "12" in a number field.
        if (typed && text_.size() < longestText) text_.insert(caret_++, 1, *typed);
    }
    // What was typed takes the composition's place, so this must come before show(), or both would
    // appear.
    composition_.clear();
    show();
    if (text_.size() != lengthBefore) tell(Editing::Changed);
}

void TextField::compose(std::string_view text, int caret) {
    composition_ = showableCharacters(text);
    // A negative caret turns into a huge number here, and show() then holds it to the
    // composition's end.
    compositionCaret_ = static_cast<std::size_t>(caret);
    show();
}

std::string TextField::text() const {
    return toUtf8(text_);
}

Rect TextField::caretOnScreen() const {
    const Rect mark = caretMark_.boundsOnScreen();
    const Rect frame = group_.toScreen().apply(options_.frame);
    return {mark.left, frame.top, mark.width, frame.height};
}

void TextField::erase(std::size_t at) {
    if (at >= text_.size()) return;
    text_.erase(at, 1);
    caret_ = at;
    show();
    tell(Editing::Changed);
}

// Walks along the letters, taking each width off the distance, and stops before the first letter
// whose middle lies right of the point. With letters 20 wide and a tap at 33, the distance goes
// 33, 13, -7 and the caret lands at 2.
void TextField::moveCaretTo(Point onScreen) {
    if (composing()) return;
    double left = line_.toScreen().inverse().apply(onScreen).x;
    for (caret_ = 0; caret_ < text_.size(); ++caret_) {
        const double width = font_.widthOf({&text_[caret_], 1}, options_.fontSize);
        if (left < width / 2) break;
        left -= width;
    }
    show();
}

void TextField::show() {
    const std::u32string shown = std::u32string{text_}.insert(caret_, composition_);
    const auto edgeAt = [&](std::size_t count) { return font_.widthOf(shown.substr(0, count), options_.fontSize); };
    letters_.setText(toUtf8(shown));
    letters_.at(letters_.width() / 2, 0);

    const double composedWidth = font_.widthOf(composition_, options_.fontSize);
    // The rectangle is one unit wide, so its scale is its width: 0 when nothing is being composed.
    underline_.set({.x = edgeAt(caret_) + composedWidth / 2, .xScale = composedWidth});

    const double caretX = edgeAt(caret_ + std::min(compositionCaret_, composition_.size()));
    // The former blinking must end before a new loop starts. Starting over also leaves the caret
    // solid for a moment after each change.
    caretMark_.cancelTransitions();
    caretMark_.setVisible(focused_).set({.x = caretX, .alpha = 1});
    caretMark_.animate().loop().wait(blink).set({.alpha = 0}).wait(blink).set({.alpha = 1});

    // Three limits in turn, of which the last wins: no gap at the right after a deletion, the
    // composition's end in view, the caret in view. With an opening of 100 and a text of 160, a
    // caret at the end scrolls by 60; moved back to 30, it scrolls by 30.
    scrolled_ = std::min(scrolled_, std::max(letters_.width() - opening_.width, 0.0));
    // Some input methods hold their caret at the start while the composition grows.
    scrolled_ = std::max(scrolled_, edgeAt(caret_) + composedWidth - opening_.width);
    scrolled_ = std::max(std::min(scrolled_, caretX), caretX - opening_.width);
    line_.at(opening_.left - scrolled_, opening_.centre().y);
}

void TextField::tell(Editing editing) const {
    if (options_.onInput) options_.onInput(editing, text());
}

} // namespace pebpeb::desktop
