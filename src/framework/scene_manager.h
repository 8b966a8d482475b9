#pragma once

#include "framework/fade.h"
#include "framework/view.h"

namespace pebpeb {

/// Makes the view of an id, owned by the group that it is to draw in.
using ViewFactory = std::function<std::shared_ptr<View>(ViewId, Node gameGroup)>;

/// Shows one view at a time, and changes views behind the fade.
class SceneManager {
public:
    SceneManager(Node root, ViewFactory makeView);

    /// Asks for a view, which may be the present one. Refused while a fade runs. Without a `post`, that of an
    /// earlier request still pending is handed on.
    bool setView(ViewId view, std::optional<Post> post = {});
    /// Nothing before the first view has been entered.
    std::optional<ViewId> nowView() const;
    /// The group that the present view draws in.
    Node gameGroup() const { return now_ ? now_->gameGroup : Node{}; }
    bool fading() const { return fade.cased() == Fade::State::Fade; }

    /// One frame: the fade, the view, and the change of views when its moment has come.
    void play();

    // Passed to the view, unless a fade runs.
    void touch(const Touch& event) const { forward(&View::touch, event); }
    void onOrientationChange(const OrientationEvent& event) const { forward(&View::onOrientationChange, event); }
    void onShake(const AccelerometerEvent& event) const { forward(&View::onShake, event); }
    void onSystem(SystemEvent event) const { forward(&View::onSystem, event); }
    void onTilt(const AccelerometerEvent& event) const { forward(&View::onTilt, event); }
    void onCollision(const Collision& event) const { forward(&View::onCollision, event); }
    void ButtonAction(const Tap& event) const { forward(&View::ButtonAction, event); }

    /// Ends the present view without entering another.
    void leaveView();
    /// Ends the present view, and empties the camera and the fade.
    void final();
    void appfinal() const {}

    // The layers, bottom to top. Views draw into `camera`.
    const Node camera;
    const Node back_ui;
    Fade fade;
    const Node front_ui;

private:
    struct Entry {
        ViewId id;
        Node gameGroup;
        /// Owned by `gameGroup`.
        View* view;
    };

    template <class Handler, class Event>
    void forward(Handler handler, const Event& event) const {
        if (now_ && !fading()) (now_->view->*handler)(event);
    }

    void enter(ViewId id, const Post& post);

    ViewFactory makeView_;
    std::optional<Entry> now_;
    std::optional<ViewId> nextView_;
    Post post_;
};

} // namespace pebpeb
