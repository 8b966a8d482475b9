#pragma once

#include "engine/node.h"

namespace pebpeb {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

enum class Keyboard { Default, Url, Number };

enum class Editing { Began, Changed, Submitted, Ended };

struct TextFieldOptions {
    /// In the coordinates of the group that holds the field.
    Rect frame;
    double fontSize = 16;
    Color color{0, 0, 0};
    Keyboard keyboard = Keyboard::Default;
    std::string text;
    /// Told of every input event, with the field's text after it.
    std::function<void(Editing, const std::string& text)> onInput;
};

/// The platform's own controls.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// Shows the alert over the game, once earlier ones have closed. `onButton` gets the button's index, from 0.
    virtual void showAlert(Alert alert, std::function<void(int button)> onButton) = 0;

    /// Puts a single-line field into `group`, with the keyboard's focus. It ends with the node returned.
    virtual Node openTextField(Node group, TextFieldOptions options) = 0;
    virtual void dropKeyboardFocus() = 0;
};

} // namespace pebpeb
