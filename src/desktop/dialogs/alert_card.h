#pragma once

#include "desktop/dialogs/control_key.h"
#include "desktop/drawing/font.h"
#include "engine/platform/dialogs.h"

namespace pebpeb::desktop {

/// One alert on the screen: a card on a veil that takes every touch. It belongs to the group that it fills.
class AlertCard {
public:
    /// `onAnswer` runs once at most, and never inside the touch that chose, whose tap would reach the game.
    AlertCard(Node group, Font& font, const Alert& alert, std::function<void(int button)> onAnswer);

    void press(ControlKey key);
    /// Where a button is on the screen; nothing when there is no such button.
    std::optional<Point> buttonCentre(int button) const;

private:
    struct Button {
        Node node;
        Node highlight;
        /// On the card.
        Rect area;
    };

    /// Each adds its part below `top`, and tells where that ends.
    double addParagraph(const std::string& text, double size, Color color, double top);
    double addButtons(const std::vector<std::string>& labels, double top);

    void addButton(const std::string& label, const Rect& area);
    bool touchButton(int button, const Touch& touch);
    void choose(int button);
    void answer();

    Node card_;
    Font& font_;
    std::function<void(int)> onAnswer_;
    std::vector<Button> buttons_;
    int chosen_ = 0;
    bool answered_ = false;
};

} // namespace pebpeb::desktop
