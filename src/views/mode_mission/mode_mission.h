#pragma once

#include "framework/view.h"
#include "services/list_frame.h"

namespace pebpeb {

/// The open missions, the proficiency level and the diamonds, on a screen of their own.
class ModeMission : public View {
public:
    using View::View;

    void init(const Post& post) override;
    void onSystem(SystemEvent event) override { endOnExit(event); }

private:
    void checkBackEnd();
    void draw();

    const Node bgGroup_ = gameGroup.addGroup();
    /// This view does not show its scroll bar.
    const Node scrollGroup_ = gameGroup.addGroup().set({.alpha = 0});
    const Node touchGroup_ = gameGroup.addGroup();
    /// What scrolls: the missions and the badge.
    const Node popGroup_ = gameGroup.addGroup();
    const Node buttonGroup_ = gameGroup.addGroup();
    const Node diamondGroup_ = gameGroup.addGroup();
    const Node textGroup_ = gameGroup.addGroup();
    DragList list_{touchGroup_, popGroup_, addListScrollBar(scrollGroup_, {.retention = 0.94, .anticipates = true})};
};

} // namespace pebpeb
