#pragma once

#include "framework/view.h"
#include "services/drag_list.h"

namespace pebpeb {

/// The open missions, the proficiency level and the diamonds, on a screen of their own.
class ModeMission : public View {
public:
    ModeMission(Game& owner, Node group);

    void init(const Post& post) override;
    void onSystem(SystemEvent event) override { endOnExit(event); }

private:
    void drawBars();
    void checkBackEnd();
    void draw();

    const Node bgGroup_ = gameGroup.addGroup();
    const Node scrollGroup_ = gameGroup.addGroup();
    const Node touchGroup_ = gameGroup.addGroup();
    /// What scrolls: the missions and the badge.
    const Node popGroup_ = gameGroup.addGroup();
    const Node buttonGroup_ = gameGroup.addGroup();
    const Node diamondGroup_ = gameGroup.addGroup();
    const Node textGroup_ = gameGroup.addGroup();
    DragList list_;
};

} // namespace pebpeb
