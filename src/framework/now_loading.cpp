#include "framework/now_loading.h"

#include "framework/game.h"

namespace pebpeb {
namespace {

constexpr int maxFrame = 8;
constexpr Millis stepTime = 50ms;
constexpr int stepsUntilBusy = 200;

} // namespace

NowLoading::NowLoading(Game& game, Node parent) : group(parent.addGroup().set({.alpha = 0})), game_(game) {
    group.addRect(screen, {0, 0, 0, 200}).swallowInput();

    std::vector<std::string> frames;
    for (int frame = 1; frame <= maxFrame; ++frame) frames.push_back("image/loading/" + std::to_string(frame) + ".png");
    clip_ = group.addClip(frames).at(screen.centre()).scaled(0.5);
}

void NowLoading::playFunc() {
    group.set({.alpha = 1});
    // Time spent reading an alert or the store's sheet is not time spent waiting.
    count_ = game_.ALERT > 0 || game_.platform.store.isAsking() ? 0 : count_ + 1;
    if (count_ == stepsUntilBusy) askWhetherToWait();

    nextStep_.cancel();
    nextStep_ = clip_.animate().wait(stepTime).then([this] { rotateFunc(); });
}

void NowLoading::stopFunc() {
    nextStep_.cancel();
    count_ = 0;
    group.set({.alpha = 0});
}

void NowLoading::rotateFunc() {
    frame_ = frame_ % maxFrame + 1;
    clip_.showFrame(frame_);
    playFunc();
}

void NowLoading::askWhetherToWait() {
    Alert question{game_.text(Text::BusyTitle),
                   game_.text(Text::Busy),
                   {game_.text(Text::KeepWaiting), game_.text(Text::BackToTitle)}};
    game_.platform.dialogs.showAlert(std::move(question), [this](int button) {
        // Counting again after either button brings the question back if a fade refuses the way to the title.
        count_ = 0;
        if (button == 1) game_.gm.setView(ViewId::mode_title, Post{});
    });
}

} // namespace pebpeb
