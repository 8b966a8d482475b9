#include "framework/push.h"

#include "framework/display.h"
#include "framework/game.h"

namespace pebpeb {
namespace {

constexpr Millis pauseAfterAction = 200ms;

Point scaleOf(Node node) {
    return {node.xScale(), node.yScale()};
}

/// A moving button's own scale, wherever its motion has it at the moment.
Point baseScale(Node node) {
    return node.restScale().value_or(scaleOf(node));
}

Pose times(Point scale, double factor) {
    return {.xScale = scale.x * factor, .yScale = scale.y * factor};
}

/// Swells a button while the finger is on it.
class Press {
public:
    Press(const Game& game, Node button) : game_(game), button_(button) {}

    void follow(const Touch& touch) {
        if (touch.phase == Phase::Began && !game_.tapPushFlag) begin();
        if (touch.lifted()) end();
    }

    void end() {
        if (!watch_.pending()) return;
        watch_.cancel();
        button_.releaseFocus();
        button_.set(times(scaleBefore_, 1));
        button_.resumeTransitions();
    }

private:
    void begin() {
        end();
        scaleBefore_ = scaleOf(button_);
        button_.pauseTransitions();
        button_.takeFocus();
        button_.set(times(baseScale(button_), 1.1));
        // Whatever takes the touch over, such as a button beneath this one, keeps its lift.
        watch_ = button_.everyFrame([this] {
            if (!button_.hasFocus()) end();
        });
    }

    const Game& game_;
    Node button_;
    Point scaleBefore_;
    Timer watch_;
};

void bounce(Game& game, Node button, const Callback& action) {
    game.tapPushFlag = button;
    const Point base = baseScale(button);
    button.cancelTransitions();
    button.set(times(base, 1.35))
        .animate()
        .wait(40ms)
        .to(40ms, times(base, 1))
        .to(30ms, times(base, 1.1))
        .to(30ms, times(base, 1))
        .then(action);
    // A timer, since the action may cancel the button's transitions.
    button.after(140ms + pauseAfterAction, [&game] { game.tapPushFlag = {}; });
}

} // namespace

Node Push(Game& game, Node node, Callback action, PressFeedback pressFeedback) {
    std::shared_ptr<Press> press;
    if (pressFeedback == PressFeedback::Yes) {
        press = node.own<Press>(game, node);
        node.onTouch([press](const Touch& touch) {
            press->follow(touch);
            return false;
        });
    }
    return node.onTap([&game, node, press, action = std::move(action)](const Tap&) {
        if (press) press->end();
        if (!game.tapPushFlag) bounce(game, node, action);
        return true;
    });
}

Node addButton(Game& game, Node parent, const std::string& path, Point at, Callback action) {
    return Push(game, setImage(parent, path).at(at).scaled(0.5), std::move(action));
}

} // namespace pebpeb
