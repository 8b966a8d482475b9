#include "services/tips.h"

#include "framework/balloon.h"
#include "framework/display.h"
#include "framework/game.h"
#include "framework/key_files.h"
#include "framework/motion.h"
#include "framework/push.h"

#include <utility>

namespace pebpeb {
namespace {

constexpr Millis fadeTime = 500ms;

std::string keyOf(int number) {
    return "navi" + std::to_string(number);
}

} // namespace

bool tipWasShown(const Game& game, int number) {
    return isKeySet(game.platform, keyOf(number));
}

bool Tips::makeStory(Tip tip, Callback onClosed) {
    if (open() || !shown_.insert(tip.number).second || tipWasShown(game_, tip.number)) return false;
    dataSaveSys(game_.platform, keyOf(tip.number), "true");

    tip_ = std::move(tip);
    onClosed_ = std::move(onClosed);
    page_ = 0;
    // A touch that the OK button holds passes the cover by, and must still not reach the view.
    layer_ = storyGroup_.set({.alpha = 1}).addGroup().swallowInput();
    // Not quite clear, so that it takes input from the first frame.
    addCover(layer_, 130).set({.alpha = 0.01}).animate().to(fadeTime, {.alpha = 1}).then([this] { showFirstPage(); });
    return true;
}

void Tips::showFirstPage() {
    pageGroup_ = layer_.addGroup();
    showPage();
    addButton(game_, layer_, "image/ui/ok.png", {160, 290}, [this] { turnPage(); });
}

void Tips::showPage() {
    const TipPage& page = tip_.pages.at(page_);
    allDelete(pageGroup_);
    if (!tip_.picture.empty()) setImage(pageGroup_, tip_.picture).at(160, 120).scaled(0.5);
    addSpeech(pageGroup_, game_.text(page.text));
    if (page.arrow) {
        repeatMotionB(setImage(pageGroup_, "image/effect/arrow.png").set(*page.arrow).scaled(0.5), 300ms,
                      {.scale = 0.6});
    }
}

void Tips::turnPage() {
    ++page_;
    if (page_ < tip_.pages.size()) showPage();
    // The tip's own layer fades, not the group: the group, left clear, would hide what the view shows there later,
    // such as a log-in board.
    if (page_ == tip_.pages.size()) layer_.animate().to(fadeTime, {.alpha = 0}).then([this] { close(); });
}

void Tips::afterOpenTip(Callback next) {
    if (!open()) return next();
    onClosed_ = [earlier = std::move(onClosed_), next = std::move(next)] {
        if (earlier) earlier();
        next();
    };
}

void Tips::close() {
    // A log-in board whose save answered during the fade lies in the same group, and would be lost with its payment.
    layer_.remove();
    if (const Callback onClosed = std::exchange(onClosed_, {})) onClosed();
}

} // namespace pebpeb
