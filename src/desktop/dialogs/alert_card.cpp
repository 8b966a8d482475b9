/*
 * Lays an alert out as a card in the middle of the screen and turns touches and keys into a single
 * answer. The constructor stacks title, message and buttons downwards from the card's top edge,
 * each step handing on the height where the next begins, and only then fits the background and
 * centres the whole. Touches and keys meet in choose(), which moves the highlight, and answer(),
 * which locks the choice and passes it on a little later.
 */
#include "desktop/dialogs/alert_card.h"

#include "desktop/dialogs/panel.h"
#include "desktop/unicode.h"

#include <algorithm>

namespace pebpeb::desktop {
namespace {

constexpr double cardWidth = 284;
constexpr double tallestCard = screen.height - 16;
constexpr double padding = 23;
constexpr double innerWidth = cardWidth - 2 * padding;
constexpr double gap = 10;

constexpr double titleSize = 17;
constexpr double messageSize = 14;
constexpr double lineSpacing = 1.45;
constexpr Color titleColor{0xc2, 0x3f, 0x1c};
constexpr Color veilColor{0x2a, 0x12, 0x06, 150};

constexpr double labelSize = 15;
constexpr double labelPadding = 12;
constexpr double buttonHeight = 42;
constexpr double loneButtonWidth = 140;
constexpr double heldScale = 0.95;

} // namespace

AlertCard::AlertCard(Node group, Font& font, const Alert& alert, std::function<void(int)> onAnswer)
    : font_(font), onAnswer_(std::move(onAnswer)) {
    group.swallowInput();
    group.addRect(screen, veilColor);
    const Node centre = group.addGroup().at(screen.centre());
    card_ = centre.addGroup();

    // From here on, height is the lower edge of what has been placed so far, measured from the
    // card's top.
    double height = addParagraph(alert.title, titleSize, titleColor, padding + 2);
    height = addParagraph(alert.message, messageSize, ink, height);
    height = addButtons(alert.buttons, height + 2) + padding;
    // The panel needs the final height, so it is added last and then sent behind the text and
    // buttons.
    addPanel(card_, "image/host/card.png", {-cardWidth / 2, 0, cardWidth, height}).toBack();
    // Moving the card up by half its height puts its middle on the origin of centre, so the
    // scaling below works around that middle.
    card_.at(0, -height / 2);
    choose(0);

    // However long the message, the buttons must stay within reach.
    const double scale = std::min(1.0, tallestCard / height);
    centre.scaled(0.94 * scale).animate().to(130ms, {.scale = scale}, Ease::OutQuad);
}

// The constructor must have been given at least one button, since the remainder by count is
// undefined for 0. Adding count - 1 steps back without going negative: with three buttons, 0 leads
// to (0 + 2) % 3 = 2.
void AlertCard::press(ControlKey key) {
    const int count = static_cast<int>(buttons_.size());
    switch (key) {
    case ControlKey::Enter: return answer();
    case ControlKey::Tab:
    case ControlKey::Right:
    case ControlKey::Down: return choose((chosen_ + 1) % count);
    case ControlKey::BackTab:
    case ControlKey::Left:
    case ControlKey::Up: return choose((chosen_ + count - 1) % count);
    default: return;
    }
}

std::optional<Point> AlertCard::buttonCentre(int button) const {
    if (button < 0 || button >= std::ssize(buttons_)) return std::nullopt;
    return buttons_[button].node.toScreen().apply(Point{});
}

// Wraps the text to the inner width and centres each line in its own strip. Two message lines from
// top 50 have a pitch of 14 * 1.45 = 20.3, stand at 60.15 and 80.45, and return 50 + 40.6 + 10 =
// 100.6. An empty text takes no room, not even the gap.
double AlertCard::addParagraph(const std::string& text, double size, Color color, double top) {
    if (text.empty()) return top;
    const double pitch = size * lineSpacing;
    for (const std::u32string& line : font_.lines({text, size, {innerWidth, 0}})) {
        card_.addText({toUtf8(line), size}, color).at(0, top + pitch / 2);
        top += pitch;
    }
    return top + gap;
}

double AlertCard::addButtons(const std::vector<std::string>& labels, double top) {
    const auto widthFor = [this](const std::string& label) {
        return font_.measure({label, labelSize}).width + 2 * labelPadding;
    };
    // The inner width is 284 - 46 = 238, so each half is 114 and two buttons share a row only if
    // both labels measure 90 or less.
    const double half = (innerWidth - gap) / 2;
    if (labels.size() == 2 && std::max(widthFor(labels[0]), widthFor(labels[1])) <= half) {
        addButton(labels[0], {-innerWidth / 2, top, half, buttonHeight});
        addButton(labels[1], {gap / 2, top, half, buttonHeight});
        return top + buttonHeight;
    }

    const double width = labels.size() == 1 && widthFor(labels[0]) <= loneButtonWidth ? loneButtonWidth : innerWidth;
    for (const std::string& label : labels) {
        addButton(label, {-width / 2, top, width, buttonHeight});
        top += buttonHeight + gap / 2;
    }
    // Takes back the space added after the last button. Three buttons from top 100 start at 100,
    // 147 and 194, and the result is 241 - 5 = 236.
    return top - gap / 2;
}

void AlertCard::addButton(const std::string& label, const Rect& area) {
    const Node node = card_.addGroup().at(area.centre());
    const Rect face = Rect::around({}, {area.width, area.height});
    addPanel(node, "image/host/button.png", face);
    const Node highlight = addPanel(node, "image/host/button_chosen.png", face);

    // The face lies a little above the middle, on its lip.
    const Node text = node.addText({label, labelSize}, ink).at(0, -2);
    // A label that is too long shrinks to fit; a short one is never enlarged.
    if (const double room = area.width - 2 * labelPadding; text.width() > room) text.scaled(room / text.width());

    // The handler keeps an index because later additions may move the vector's elements.
    const int index = static_cast<int>(buttons_.size());
    node.onTouch([this, index](const Touch& touch) { return touchButton(index, touch); });
    buttons_.push_back({node, highlight, area});
}

bool AlertCard::touchButton(int button, const Touch& touch) {
    const Node node = buttons_[button].node;
    if (touch.phase == Phase::Began) {
        node.takeFocus();
        choose(button);
    }
    // A finger that was already down when the alert came presses nothing.
    if (!node.hasFocus()) return true;

    // The test uses the button's area on the card, not the node's own space: the node shrinks
    // while held, and its edge would slip away from under the finger.
    const bool inside = card_.toScreen().apply(buttons_[button].area).contains(touch.at);
    node.scaled(inside && !touch.lifted() ? heldScale : 1);
    // Lifting the finger outside the button answers nothing but leaves that button highlighted.
    if (inside && touch.phase == Phase::Ended) answer();
    return true;
}

void AlertCard::choose(int button) {
    // The callback reads chosen_ later, so a key pressed in between must not change it.
    if (answered_) return;
    chosen_ = button;
    for (int i = 0; i < std::ssize(buttons_); ++i) buttons_[i].highlight.setVisible(i == chosen_);
}

void AlertCard::answer() {
    if (answered_) return;
    answered_ = true;
    card_.after(0ms, [this] { onAnswer_(chosen_); });
}

} // namespace pebpeb::desktop
