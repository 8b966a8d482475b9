#pragma once

#include "framework/view.h"

namespace pebpeb {

/// The animated title, which leads to the hub. Most failures come back here.
class ModeTitle : public View {
public:
    using View::View;

    void init(const Post& post) override;
    void play() override;
    void touch(const Touch& event) override;

private:
    enum class Mode { Animating, Settled, WaitingForTap };

    void flyInScenery();
    void slideInLogo();
    void skipFunc();
    void showPrompt();
    void start();

    const Node bgGroup_ = gameGroup.addGroup();
    const Node buttonGroup_ = gameGroup.addGroup();

    Mode mode_ = Mode::Animating;
    bool startFlag_ = true;
    Node scenery_;
    Node logo_;
    // Where the two come to rest.
    Pose sceneryPose_;
    Pose logoPose_;
};

} // namespace pebpeb
