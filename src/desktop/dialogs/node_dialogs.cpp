/*
 * Shows alerts one at a time on the engine's overlay and steers typing to the focused text field.
 * While alertGroup_ is set, the front of alerts_ is the alert on screen and the rest wait their
 * turn. Keys go to that alert first and reach a field only when none is open.
 */
#include "desktop/dialogs/node_dialogs.h"

#include "engine/engine.h"

namespace pebpeb::desktop {

void NodeDialogs::showAlert(Alert alert, std::function<void(int)> onButton) {
    // Alerts that wait behind none belong to a game that was cleared away.
    if (!alertGroup_) alerts_.clear();
    if (alert.buttons.empty()) alert.buttons = {"OK"};
    alerts_.push_back({std::move(alert), std::move(onButton)});
    if (!alertGroup_) showFirstAlert();
}

Node NodeDialogs::openTextField(Node group, TextFieldOptions options) {
    const Node node = group.addGroup();
    // Without a node there is nothing to own a field, so the focus stays where it was.
    if (!node) return node;
    const auto field = node.own<TextField>(node, font_, std::move(options));
    node.swallowInput().onTouch([this, field](const Touch& touch) {
        if (touch.phase == Phase::Began) {
            focusOn(field);
            field->moveCaretTo(touch.at);
        }
        return true;
    });
    focusOn(field);
    return node;
}

void NodeDialogs::dropKeyboardFocus() {
    focusOn(nullptr);
}

const Alert* NodeDialogs::openAlert() const {
    return alertGroup_ ? &alerts_.front().alert : nullptr;
}

std::optional<Point> NodeDialogs::alertButtonCentre(int button) const {
    return alertGroup_ ? card_.lock()->buttonCentre(button) : std::nullopt;
}

std::shared_ptr<TextField> NodeDialogs::activeField() const {
    auto field = field_.lock();
    // A field keeps its focus under an alert but gets no keys or text until the alert closes.
    return field && field->focused() && !alertGroup_ ? field : nullptr;
}

void NodeDialogs::press(ControlKey key) {
    if (alertGroup_) return card_.lock()->press(key);
    if (const auto field = activeField()) field->press(key);
}

void NodeDialogs::type(std::string_view text) {
    if (const auto field = activeField()) field->type(text);
}

void NodeDialogs::showFirstAlert() {
    alertGroup_ = engine_.overlay().addGroup();
    // The alert stays at the front of the queue while it is shown, since openAlert() reads it
    // there.
    card_ = alertGroup_.own<AlertCard>(alertGroup_, font_, alerts_.front().alert,
                                       [this](int button) { closeAlert(button); });
}

void NodeDialogs::closeAlert(int button) {
    // The callback is moved out before its entry is popped. It runs last, when the next waiting
    // alert is already up, so an alert that it opens itself joins the end of the queue.
    const auto onButton = std::move(alerts_.front().onButton);
    alerts_.pop_front();
    alertGroup_.remove();
    if (!alerts_.empty()) showFirstAlert();
    if (onButton) onButton(button);
}

void NodeDialogs::focusOn(const std::shared_ptr<TextField>& field) {
    // Focusing the same field again skips the switch-off; a null field only clears the focus.
    if (const auto before = field_.lock(); before && before != field) before->setFocused(false);
    field_ = field;
    if (field) field->setFocused(true);
}

} // namespace pebpeb::desktop
