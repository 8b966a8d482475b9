/*
 * Runs one view at a time. A request for another is only stored; `play`, called once a frame,
 * fades to cover, ends the old view, builds the next in a fresh group under the camera and
 * uncovers it.
 */
#include "framework/scene_manager.h"

#include <utility>

namespace pebpeb {
namespace {

constexpr int rampSteps = 5;

} // namespace

SceneManager::SceneManager(Node root, ViewFactory makeView)
    : camera(root.addGroup()), back_ui(root.addGroup()), fade(root), front_ui(root.addGroup()),
      makeView_(std::move(makeView)) {}

bool SceneManager::setView(ViewId view, std::optional<Post> post) {
    if (fading()) return false;
    nextView_ = view;
    if (post) post_ = *post;
    return true;
}

std::optional<ViewId> SceneManager::nowView() const {
    return now_ ? std::optional{now_->id} : std::nullopt;
}

void SceneManager::play() {
    fade.fadePlay();
    if (now_) now_->view->play();

    // Read after the view's own `play`, so a request that the view makes in this frame is acted on
    // in the same frame.
    const bool covered = fade.cased() == Fade::State::Complete;
    if (nextView_ && covered) {
        leaveView();
        // Hands over a copy, because a `setView` during `init` may overwrite `post_`.
        enter(*nextView_, Post{post_});
        // A request that the new view makes while it is entered goes with the one that it answers.
        post_ = {};
        nextView_.reset();
        fade.setFade(1, 0, rampSteps);
    } else if (nextView_) {
        fade.setFade(0, 1, rampSteps);
    } else if (covered) {
        fade.fadeOn();
        fade.fadeStop();
    }
}

void SceneManager::leaveView() {
    // `now_` is emptied first, so a second call finds nothing to end.
    if (const auto left = std::exchange(now_, std::nullopt)) {
        left->view->final();
        // The group owns the view, so it goes after `final`.
        left->gameGroup.remove();
    }
}

void SceneManager::final() {
    leaveView();
    camera.removeChildren();
    fade.clear();
}

void SceneManager::enter(ViewId id, const Post& post) {
    const Node gameGroup = camera.addGroup();
    const Entry entry{id, gameGroup, makeView_(id, gameGroup).get()};
    entry.view->init(post);
    now_ = entry;
}

} // namespace pebpeb
