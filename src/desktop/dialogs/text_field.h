#pragma once

#include "desktop/dialogs/control_key.h"
#include "desktop/drawing/font.h"
#include "engine/platform/dialogs.h"

namespace pebpeb::desktop {

/// A single line of text with a caret. It belongs to the group that it fills.
class TextField {
public:
    TextField(Node group, Font& font, TextFieldOptions options);

    void setFocused(bool focused);
    /// Whether it is on the screen and has the keyboard's focus.
    bool focused() const { return focused_ && group_.alive(); }

    void press(ControlKey key);
    /// Inserts at the caret as much as the field's keyboard could have typed.
    void type(std::string_view text);
    /// Shows at the caret what an input method is composing, with its own caret so many characters in.
    void compose(std::string_view text, int caret);
    void moveCaretTo(Point onScreen);

    std::string text() const;
    bool composing() const { return !composition_.empty(); }
    /// As tall as the field, so that an input method's candidates, which keep clear of it, hide nothing.
    Rect caretOnScreen() const;

private:
    void erase(std::size_t at);
    void show();
    void tell(Editing editing) const;

    Node group_;
    Font& font_;
    TextFieldOptions options_;
    /// The part of the frame in which the text shows.
    Rect opening_;

    std::u32string text_;
    std::size_t caret_ = 0;
    std::u32string composition_;
    std::size_t compositionCaret_ = 0;
    bool focused_ = false;

    /// Holds the next three, with its origin where the text begins. It slides to keep the caret in view.
    Node line_;
    Node letters_;
    Node underline_;
    Node caretMark_;
    double scrolled_ = 0;
};

} // namespace pebpeb::desktop
