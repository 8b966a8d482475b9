#pragma once

#include "desktop/dialogs/alert_card.h"
#include "desktop/dialogs/text_field.h"

#include <deque>

namespace pebpeb {
class Engine;
}

namespace pebpeb::desktop {

/// Alerts and text fields made of the engine's own nodes. Touches reach them through the engine; keys come here.
class NodeDialogs : public Dialogs {
public:
    NodeDialogs(Engine& engine, Font& font) : engine_(engine), font_(font) {}

    void showAlert(Alert alert, std::function<void(int button)> onButton) override;
    Node openTextField(Node group, TextFieldOptions options) override;
    void dropKeyboardFocus() override;

    /// The alert on the screen, or null.
    const Alert* openAlert() const;
    /// Where a button of that alert is on the screen, counted from 0.
    std::optional<Point> alertButtonCentre(int button) const;
    /// The field that typing goes to. Null when none has the focus, or an alert lies over it.
    std::shared_ptr<TextField> activeField() const;

    /// Gives a key to the alert or else to the active field.
    void press(ControlKey key);
    void type(std::string_view text);

private:
    struct PendingAlert {
        Alert alert;
        std::function<void(int)> onButton;
    };

    void showFirstAlert();
    void closeAlert(int button);
    void focusOn(const std::shared_ptr<TextField>& field);

    Engine& engine_;
    Font& font_;

    /// The first is on the screen for as long as `alertGroup_` lives.
    std::deque<PendingAlert> alerts_;
    Node alertGroup_;
    std::weak_ptr<AlertCard> card_;
    std::weak_ptr<TextField> field_;
};

} // namespace pebpeb::desktop
