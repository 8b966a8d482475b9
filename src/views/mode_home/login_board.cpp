/*
 * Plays the log-in bonus as a chain of animations: the board slides in, today's creature is
 * picked, tumbles to the middle and makes way for the diamonds, then the balance and the OK button
 * appear. The first steps each start the next from the end of their own animation, so the order
 * lies in the callbacks. The object belongs to the layer that it draws on. It changes no record
 * and only shows a payment that has been made before.
 */
#include "views/mode_home/login_board.h"

#include "catalogue/chara_data.h"
#include "framework/balloon.h"
#include "framework/display.h"
#include "framework/game.h"
#include "framework/motion.h"
#include "framework/push.h"

#include <fmt/core.h>

namespace pebpeb::mode_home {
namespace {

struct DayMark {
    Point at;
    double scale = 0.5;
    int creature = 1;
};

// Indexed by the day minus 1, with places relative to the board: three rows of three, then day 10
// to their right and larger. Day 5 has a creature of its own.
constexpr std::array<DayMark, 10> dayMarks{{
    {{-100, -60}},
    {{-32, -60}},
    {{35, -60}},
    {{-100, 13}},
    {{-32, 10}, 0.6, 2},
    {{35, 13}},
    {{-100, 87}},
    {{-32, 87}},
    {{35, 87}},
    {{101, 77}, 0.8},
}};

class LoginBoard {
public:
    LoginBoard(Game& game, Node layer, LoginBonus bonus, std::int64_t balance, Callback onClosed)
        : game_(game), layer_(layer), bonus_(bonus), balance_(balance), onClosed_(std::move(onClosed)) {}

    void slideIn() {
        addCover(layer_, 150);
        board_ = layer_.addGroup().at(570, 140);
        setImage(board_, "image/ui/login_base.png").scaled(0.5);
        today_ = addMark(bonus_.day);
        // Days before today get no mark: on day 4 the board shows 4 to 10.
        for (int day = bonus_.day + 1; day <= std::ssize(dayMarks); ++day) addMark(day);
        board_.animate().to(300ms, {.x = 160}, Ease::OutQuad).wait(500ms).then([this] { pickToday(); });
    }

private:
    Node addMark(int day) const {
        const DayMark& mark = dayMarks.at(day - 1);
        const int frame = game_.engine.random.between(1, 2);
        return setImage(board_, charaImage(mark.creature, frame)).at(mark.at).scaled(mark.scale);
    }

    void pickToday() {
        game_.sound.play(se::get);
        setImage(board_, "image/effect/clean_pinset.png")
            .set({.x = today_.x() + 10, .y = today_.y() - 50, .scale = 0.75, .rotation = 250})
            .animate()
            .by(500ms, {.y = -20, .alpha = -1})
            .thenRemove();
        // The shade covers all that is on the board so far, so today's mark has to be brought to
        // the front again after it.
        const Node shade = board_.addRect(Rect::around({}, {420, 580}), {0, 0, 0, 150});
        shade.set({.alpha = 0}).animate().to(500ms, {.alpha = 1});

        // Kept because the squash on landing is relative to the mark's own scale, which depends on
        // the day: day 5 goes from 0.6 to 0.42 and back.
        const double height = today_.yScale();
        // Two animations share the node: this one moves and turns it, the next makes it jump. Up
        // and down take 250 ms each, so it lands just as the 500 ms sideways are over, and the
        // squash follows before reveal().
        today_.toFront().animate().to(500ms, {.x = 0, .rotation = today_.x() > 0 ? -360 : 360});
        today_.animate()
            .by(250ms, {.y = -150}, Ease::OutQuad)
            .to(250ms, {.y = 0}, Ease::InQuad)
            .to(200ms, {.y = 5, .yScale = 0.7 * height})
            .to(200ms, {.y = 0, .yScale = height})
            .then([this] { reveal(); });
    }

    void reveal() {
        game_.sound.play(se::plvup);
        showDiamonds();
        hopAway();
        showBalance();
        showGuide();
    }

    void showDiamonds() const {
        const Node glow = setImage(board_, "image/ui/login_eff_1.png").scaled(0.01);
        // The endless turn begins only when the glow has grown to its size.
        glow.animate().to(200ms, {.scale = 0.5}).then([glow] { repeatMotion(glow, 9000ms, {.rotation = -360}); });
        const Node diamonds = setImage(board_, fmt::format("image/ui/login_dia_{}.png", bonus_.diamonds));
        diamonds.scaled(0.01).animate().to(100ms, {.scale = 0.5});
    }

    void hopAway() const {
        today_.toFront().animate().to(500ms, {.x = -190});
        today_.animate().to(125ms, {.y = -30}).to(125ms, {.y = 0}).to(125ms, {.y = -30}).to(125ms, {.y = 0});
    }

    void showBalance() const {
        setImage(layer_, "image/ui/icon_diamond.png").at(120, 220).scaled(0.5);
        // The balance already contains the bonus, so the earlier sum is worked back from it: 10
        // diamonds and a balance of 60 show as ×50→60.
        const Node line = drawText(layer_, fmt::format("×{}→{}", balance_ - bonus_.diamonds, balance_), {15});
        placeLeft(shrinkToWidth(line, 170), 134, 220);
    }

    void showGuide() {
        const Node words = addSpeech(layer_, game_.text(Text::LoginBonus, bonus_.diamonds), {220, 310});
        addButton(game_, layer_, "image/ui/ok.png", {160, words.y() + 60}, [this] { close(); });
    }

    void close() const {
        // Only the board's own layer: a tip that it was drawn over stays to be read.
        layer_.remove();
        onClosed_();
    }

    Game& game_;
    Node layer_;
    LoginBonus bonus_;
    std::int64_t balance_;
    Callback onClosed_;
    Node board_;
    Node today_;
};

} // namespace

void showLoginBoard(Game& game, Node storyGroup, LoginBonus bonus, std::int64_t balance, Callback onClosed) {
    const Node layer = storyGroup.addGroup();
    layer.own<LoginBoard>(game, layer, bonus, balance, std::move(onClosed))->slideIn();
}

} // namespace pebpeb::mode_home
